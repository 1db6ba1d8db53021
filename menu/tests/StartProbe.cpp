// Stands in for a demonstration in the launcher's tests: appends one line
// "<working directory>\t<argument count>" to the file named by the
// environment variable MENU_PROBE_LOG, then ends.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

int main(int argc, char**) {
    const char* log = std::getenv("MENU_PROBE_LOG");
    char cwd[PATH_MAX];
    if (log == nullptr || getcwd(cwd, sizeof cwd) == nullptr) return 1;
    std::FILE* file = std::fopen(log, "a");
    if (file == nullptr) return 1;
    std::fprintf(file, "%s\t%d\n", cwd, argc - 1);
    std::fclose(file);
    return 0;
}
