#ifndef TARN_TEST_DISKDOCUMENT_H
#define TARN_TEST_DISKDOCUMENT_H

#include <gui/tarn/Model.h>
#include <gui/tarn/SafeFileWriter.h>

#include <QtCore/QFile>
#include <QtCore/QIODevice>

namespace Tarn::Test {

/**
 * A document that holds its file's bytes, counts its reads, and takes part in
 * crash recovery: what the tests of changes on disk and of recovery work with.
 */
class DiskDocument : public Gui::Tarn::Model
{
    Q_OBJECT

public:
    explicit DiskDocument(QObject *parent = nullptr)
        : Model(parent, QStringLiteral("Disk"))
    {
    }

    QByteArray contents;
    int reads = 0;
    bool recoverable = true;

    void type(const QByteArray &more)
    {
        contents += more;
        setModified(true);
    }

    bool openFile(QString fileName) override
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        ++reads;
        contents = file.readAll();
        return Model::openFile(fileName);
    }

    bool saveFile(QString fileName) override
    {
        if (!Gui::Tarn::SafeFileWriter::write(fileName, contents))
            return false;
        return Model::saveFile(fileName);
    }

    bool supportsRecovery() const override { return recoverable; }

    bool writeRecoveryData(QIODevice &device) const override
    {
        return device.write(contents) == contents.size();
    }

    bool readRecoveryData(QIODevice &device) override
    {
        contents = device.readAll();
        return true;
    }
};

} // namespace Tarn::Test

#endif
