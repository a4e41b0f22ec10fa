#ifndef GUI_TARN_DATACOLLECTOR_H
#define GUI_TARN_DATACOLLECTOR_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QObject;
class QWidget;

namespace Gui {
namespace Tarn {

class DataCollectorImp;
class ExitAppData;
class ModifiedFileData;
class NewFileData;
class NewWindowData;
class OpenFileData;
class PropSheet;
class SaveFileAsData;

/**
 * A request for data that the application broadcasts with
 * ApplicationBase::dataRequested(): a command states what it wants, and every
 * interested object appends its records.
 *
 * @code
 * void Editor::onDataRequested(Gui::Tarn::DataCollector &request)
 * {
 *     if (request.wantsModifiedFileData() && isModified())
 *         request.append(Gui::Tarn::ModifiedFileData(model(), fileName()));
 * }
 * @endcode
 *
 * Receivers must be connected directly: the collector is passed by reference.
 *
 * The static functions read and build file-dialog filter texts: a description
 * followed by blank-separated patterns in parentheses, "Schematics (*.sch *.sym)".
 */
class GUI_TARN_EXPORT DataCollector
{
public:
    enum DesiredDataType {
        NewFileDataType = 1,
        OpenFileDataType = 2,
        SaveFileAsDataType = 4,
        ModifiedFileDataType = 8,
        NewWindowDataType = 16,
        PropItemDataType = 32,
        HelpDataType = 64,
        ExitAppDataType = 128,
    };

    explicit DataCollector(DesiredDataType desiredDataType, bool exiting = false,
        PropSheet *propSheet = nullptr, QObject *helpTarget = nullptr);
    virtual ~DataCollector();

    DataCollector(const DataCollector &) = delete;
    DataCollector &operator=(const DataCollector &) = delete;

    DesiredDataType getDesiredDataType() const;
    bool wantsNewFileData() const;
    bool wantsOpenFileData() const;
    bool wantsSaveFileAsData() const;
    bool wantsModifiedFileData() const;
    bool wantsNewWindowData() const;
    bool wantsPropItemData() const;
    bool wantsHelpData() const;
    bool wantsExitAppData() const;
    /** The request is made because the application is exiting. */
    bool isExiting() const;
    PropSheet *getPropSheet() const;
    QObject *getHelpTarget() const;

    /** Adds a widget that the request concerns. */
    void addWidget(QWidget *widget);
    /** True when exiting, or when @p widget is among the widgets the request concerns. */
    bool containsWidget(QWidget *widget) const;
    /** True when exiting, or when every widget of @p widgets is concerned (an empty list is). */
    bool containsWidgets(const QList<QWidget *> &widgets) const;

    // Each record goes to the end of its own list, whatever the request wants.
    void append(const NewFileData &data);
    void append(const OpenFileData &data);
    void append(const SaveFileAsData &data);
    void append(const ModifiedFileData &data);
    void append(const NewWindowData &data);
    void append(const ExitAppData &data);
    const QList<NewFileData> *getNewFileDataList() const;
    const QList<OpenFileData> *getOpenFileDataList() const;
    const QList<SaveFileAsData> *getSaveFileAsDataList() const;
    const QList<ModifiedFileData> *getModifiedFileDataList() const;
    const QList<NewWindowData> *getNewWindowDataList() const;
    const QList<ExitAppData> *getExitAppDataList() const;

    /**
     * Splits a filter text at its first "(" and first ")": "Text (*.txt)" gives
     * "Text" and "*.txt", white space simplified. Without such a pair the whole
     * text is the description and the patterns are empty.
     */
    static void parseFilter(const QString &filter, QString &description, QString &patterns);
    /**
     * The extensions that @p patterns name. Undotted, every part between blanks,
     * dots, stars and semicolons: "*.sch *.tar.gz" gives sch, tar, gz. Dotted,
     * what follows the first dot of each blank- or semicolon-separated pattern:
     * sch and tar.gz; "*.*" and "*" give "*".
     */
    static QStringList parseExtensions(const QString &patterns, bool dotted);
    /** "description (patterns)". */
    static QString buildFilter(const QString &description, const QString &patterns);
    /**
     * Whether the extension @p ext is among @p patterns (or they hold "*"),
     * ignoring case. The matching extension goes to @p matched.
     */
    static bool isExtension(const QString &ext, const QString &patterns, bool dotted = true,
        QString *matched = nullptr);
    /**
     * Whether @p fileName ends in one of the extensions of @p patterns, ignoring
     * case; with dotted patterns "*.tar.gz" matches "src.tar.gz".
     */
    static bool hasExtension(const QString &fileName, const QString &patterns, bool dotted = true,
        QString *matched = nullptr);
    /**
     * Gives @p name the extension @p extension when it has none ("top" and "top."
     * become "top.sch"), or, with @p force, when its extension is not among
     * @p patterns. Returns whether the name changed.
     */
    static bool appendExtensionIfNeeded(
        QString &name, const QString &patterns, const QString &extension, bool force);

private:
    std::unique_ptr<DataCollectorImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
