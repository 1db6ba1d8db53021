// Stands in for a demonstration in the launcher's tests: appends one line
// "<working directory>\t<argument count>", each argument after a further
// tab, to the file named by the environment variable MENU_PROBE_LOG, then ends.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const char* log = std::getenv("MENU_PROBE_LOG");
    char cwd[PATH_MAX];
    if (log == nullptr || getcwd(cwd, sizeof cwd) == nullptr) return 1;
    std::FILE* file = std::fopen(log, "a");
    if (file == nullptr) return 1;
    std::fprintf(file, "%s\t%d", cwd, argc - 1);
    for (int i = 1; i < argc; ++i) std::fprintf(file, "\t%s", argv[i]);
    std::fprintf(file, "\n");
    std::fclose(file);
    return 0;
}
