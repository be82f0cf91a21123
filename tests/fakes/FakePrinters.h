// Printers for tests: named ones with a current one, every document kept, a hook that runs
// while a document prints (to look at the windows meanwhile), and a refusal when asked.
// Installed while it lives; none of them prints to a file.
#pragma once

#include "platform/Printers.h"

#include <functional>
#include <string>
#include <vector>

class FakePrinters : public Printers {
public:
    struct Document {
        QString printer;
        QStringList lines;
        QString face;
    };

    QStringList names;
    QString current;
    std::string refusal;  // not empty: every document is refused with this failure
    std::function<void()> whilePrinting;
    std::vector<Document> documents;

    FakePrinters(QStringList installed, QString currentOne)
        : names(std::move(installed)), current(std::move(currentOne)), previous_(&printers())
    {
        setPrinters(this);
    }
    ~FakePrinters() override { setPrinters(previous_); }

    QStringList deviceNames() override { return names; }
    QString currentDeviceName() override { return current; }
    void setCurrent(const QString& deviceName) override { current = deviceName; }
    bool printsToFile() override { return false; }
    bool printDocument(const QStringList& lines, const QString& face, const QString&, std::string& failure) override
    {
        if (whilePrinting)
            whilePrinting();
        if (!refusal.empty()) {
            failure = refusal;
            return false;
        }
        documents.push_back({current, lines, face});
        return true;
    }

private:
    Printers* previous_;
};
