#ifndef GUI_TARN_MODEL_H
#define GUI_TARN_MODEL_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>

#include <memory>

class QIODevice;

namespace Gui {
namespace Tarn {

class DataCollector;
class MdiSubWindow;
class ModelImp;

/**
 * An open document: its file name, title and modified state, and the widgets
 * (views) that show it.
 *
 * A model without a file name is titled "Untitled" + its base name + a number
 * ("UntitledSchematic 1"). When its last view goes, it closes itself, after the
 * current event; closing the last view of a modified document first asks whether
 * to save it. Hosts derive their documents from it and override openFile() and
 * saveFile() to read and write, calling the base:
 *
 * @code
 * bool TextModel::saveFile(const QString &fileName)
 * {
 *     if (!writeText(fileName, m_document->toPlainText()))
 *         return false;
 *     return Gui::Tarn::Model::saveFile(fileName); // file name, title, not modified
 * }
 * @endcode
 *
 * The slot names are part of the interface: the save protocol calls
 * "1onFileSaveAction()" and "1setModified(bool)" by name.
 *
 * A document with a file name watches it: when another program changes or removes
 * the file, fileChangedOnDisk() is emitted and the document's windows offer to
 * reload (reloadFile()). Save asks before it overwrites a file that changed on
 * disk since it was last loaded or saved.
 *
 * A document that can write and read its whole state opts in to crash recovery
 * (RecoveryManager): while modified it is copied aside every minute, and after a
 * crash the copy is offered at the next start.
 *
 * @code
 * bool TextModel::supportsRecovery() const { return true; }
 * bool TextModel::writeRecoveryData(QIODevice &device) const
 * {
 *     const QByteArray text = m_document->toPlainText().toUtf8();
 *     return device.write(text) == text.size();
 * }
 * bool TextModel::readRecoveryData(QIODevice &device)
 * {
 *     m_document->setPlainText(QString::fromUtf8(device.readAll()));
 *     return true;
 * }
 * @endcode
 */
class GUI_TARN_EXPORT Model : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isModified READ isModified WRITE setModified)
    Q_PROPERTY(bool isAutoClose READ isAutoClose WRITE setAutoClose)
    Q_PROPERTY(QString fileName READ getFileName WRITE setFileName)
    Q_PROPERTY(QString title READ getTitle WRITE setTitle)

public:
    /** What happened to a document's file on disk. */
    enum DiskChange { Modified, Removed };
    Q_ENUM(DiskChange)

    /** @p baseName names the kind of document ("Schematic"); empty gives "Model". */
    explicit Model(QObject *parent, const QString &baseName = QString());
    ~Model() override;

    /** Whether closing the last view of a modified document asks to save it (on by default). */
    static bool askSaveOnClose();
    static void setAskSaveOnClose(bool ask);
    /**
     * Every model alive, in the order they were made. The closing, exit and Save All
     * commands ask each modified one about its changes, whether or not the host
     * connected it to ApplicationBase::dataRequested(). A copy of the list, safe
     * to take on any thread; the models themselves belong to their own threads.
     */
    static QList<Model *> getModels();

    virtual bool isModified() const;
    virtual QString getFileName() const;
    /** The file name, or the title while there is none. */
    virtual QString getNonEmptyFileName() const;
    /** The explicit title when one is set, else the file's name, else the untitled name. */
    virtual QString getTitle() const;

    /**
     * Takes back the title an untitled document had before, as a layout or a
     * crash-recovery copy kept it, so that "UntitledText 3" does not come back
     * as "UntitledText 1". Only a title of the form the document gives itself
     * (its untitled base name, a space and a number) is taken, and only when no
     * other open document of this thread shows it; the application's name
     * generator then hands out numbers above it. A document with a file name,
     * or with a title set through setTitle(), keeps its title.
     *
     * Returns whether the document now shows @p title.
     */
    bool restoreUntitledTitle(const QString &title);

    bool isAutoClose() const;
    void setAutoClose(bool autoClose);
    bool isClosing() const;
    /**
     * Whether @p fileName names this document's file: both made absolute and
     * cleaned (canonical where the file exists) and compared case-sensitively. An
     * empty name never matches.
     */
    bool hasFileName(const QString &fileName) const;

    int getWidgetCount() const;
    /** Registers a view of this document; the document closes when the last one goes. */
    void addWidget(QWidget *widget);
    void removeWidget(QWidget *widget);
    QList<QWidget *> getWidgets() const;
    /** Whether @p widget contains one of the registered views. */
    bool hasDescendentWidget(QWidget *widget) const;
    int getMdiSubWindowCount() const;
    QList<MdiSubWindow *> getMdiSubWindows() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

    /**
     * Reads the file again, dropping what the document holds. The base calls
     * openFile(getFileName()) and marks the document unmodified when that
     * succeeds; a document that cannot reload returns false.
     */
    virtual bool reloadFile();

    /** Whether the document takes part in crash recovery; false unless overridden. */
    virtual bool supportsRecovery() const;
    /**
     * Writes everything needed to rebuild the document into @p device. Called on
     * the application's thread; keep it quick, the file is written elsewhere.
     */
    virtual bool writeRecoveryData(QIODevice &device) const;
    /**
     * Rebuilds the document from what writeRecoveryData() wrote. Return false when
     * the data cannot be taken whole: the document is then thrown away.
     */
    virtual bool readRecoveryData(QIODevice &device);

Q_SIGNALS:
    void mdiSubWindowCountChanged();
    void fileNameChanged(QString newFileName);
    void titleChanged(QString newTitle);
    void modificationChanged(bool isModified);
    void widgetAdded(QWidget *widget, Gui::Tarn::Model *model);
    void widgetRemoved(QWidget *widget, Gui::Tarn::Model *model);
    void lastWidgetRemoved(QWidget *widget, Gui::Tarn::Model *model);
    void modelClosing(Gui::Tarn::Model *model);
    /**
     * Another program changed or removed the document's file. Emitted once per
     * change, after the file has been quiet for a moment; never for our own saves.
     */
    void fileChangedOnDisk(Gui::Tarn::Model *model, Gui::Tarn::Model::DiskChange change);

public Q_SLOTS:
    virtual void setFileName(QString fileName);
    /** An empty title brings back the title of the file name. */
    virtual void setTitle(QString title);
    virtual void setModified(bool isModified);
    /** Answers modified-file and save-as requests. */
    virtual void onDataRequested(Gui::Tarn::DataCollector &dataCollector);
    virtual bool openFile(QString fileName);
    virtual bool saveFile(QString fileName);
    /** Announces the closing and deletes the document after the current event. */
    virtual void closeModel();
    /**
     * Closes the document, asking first whether to save it when it is modified.
     * Only No drops the changes; any other answer but Yes keeps the document open.
     * Returns whether it closed.
     */
    virtual bool onFileCloseAction();
    /**
     * Saves under the file name, or asks for one. True when saved (or nothing to
     * save). When the file changed on disk since it was loaded or saved, asks
     * first whether to overwrite it, save under another name or cancel.
     */
    virtual bool onFileSaveAction();
    /** Saves under a name the user chooses. */
    virtual bool onFileSaveAsAction();

protected:
    virtual void onModifiedFileDataRequested(Gui::Tarn::DataCollector &dataCollector);
    /** Derived documents append their file types (SaveFileAsData) here. */
    virtual void onSaveFileAsDataRequested(Gui::Tarn::DataCollector &dataCollector);
    virtual QString createImplicitTitle() const;
    /** Puts @p fileName at the front of the application's recent file list. */
    virtual void addFileNameToRecentFileList(const QString &fileName);

private:
    std::unique_ptr<ModelImp> const d;
    friend class ModelImp;
};

} // namespace Tarn
} // namespace Gui

#endif
