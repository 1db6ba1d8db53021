#pragma once
// A test language for the words Fenwold paints into its pictures: the texts
// of context "fenwold" given by a table (the rest stays English), installed
// while the scope lives.
#include <QCoreApplication>
#include <QTranslator>
#include <map>
#include <string>

namespace fenwold {

class WordsTranslation {
  public:
    explicit WordsTranslation(std::map<std::string, QString> words)
        : translator_(std::move(words)) {
        QCoreApplication::installTranslator(&translator_);
    }
    ~WordsTranslation() { QCoreApplication::removeTranslator(&translator_); }
    WordsTranslation(const WordsTranslation&) = delete;
    WordsTranslation& operator=(const WordsTranslation&) = delete;

  private:
    class Table : public QTranslator {
      public:
        explicit Table(std::map<std::string, QString> words) : words_(std::move(words)) {}
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*,
                          int) const override {
            if (!context || std::string(context) != "fenwold" || !source) return {};
            const auto found = words_.find(source);
            return found == words_.end() ? QString() : found->second;
        }

      private:
        std::map<std::string, QString> words_;
    };
    Table translator_;
};

}  // namespace fenwold
