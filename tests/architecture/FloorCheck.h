#ifndef TARN_TEST_FLOORCHECK_H
#define TARN_TEST_FLOORCHECK_H

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Tarn {
namespace Test {

/**
 * Checks every #include of a source tree against its floors: the folders below src/
 * stacked as the build's floor map says, and each public header of include/gui/tarn/
 * living on the floor of the folder that the map names as its home.
 *
 * An include is refused when it reaches a higher floor, or a folder of the same floor
 * that the map does not name as a sibling the includer may use.
 */
class FloorCheck
{
public:
    struct Include
    {
        QString file;    ///< relative to the tree's root
        QString include; ///< as written between the quotes or angle brackets
        QString reason;

        QString toString() const;
    };

    /** Reads @p mapText ("folder <name> <floor> <siblings...>", "header <path> <folder>"). */
    explicit FloorCheck(const QString &mapText);

    /** Every include of the tree at @p root that the floors refuse, in file order. */
    QList<Include> refusedIncludes(const QString &root) const;
    /** Public headers that the map gives no folder. */
    QStringList headersWithoutHome() const;
    /** The folders that the map knows. */
    QStringList folders() const;

private:
    QString folderOfFile(const QString &relativePath) const;
    QString folderOfInclude(const QString &root, const QString &includer,
                            const QString &include) const;
    QString refusal(const QString &from, const QString &to) const;

    QHash<QString, int> m_floorOf;
    QHash<QString, QStringList> m_siblingsOf;
    QHash<QString, QString> m_homeOfHeader;
    QStringList m_folders;
};

} // namespace Test
} // namespace Tarn

#endif
