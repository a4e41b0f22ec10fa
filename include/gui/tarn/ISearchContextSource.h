#ifndef GUI_TARN_ISEARCHCONTEXTSOURCE_H
#define GUI_TARN_ISEARCHCONTEXTSOURCE_H

#include <gui/tarn/port/IInterface.h>

#include <QtCore/QString>

namespace GuiI {

/** The task-support component's side: the search context objects it holds. */
class GUI_TARN_EXPORT ISearchContextSource : public CitI::IInterface
{
public:
    static const Port::XUID &InterfaceID();

    /** The search context called @p name; an empty name gives the default one. */
    virtual QObject *GetSearchContext(const QString &name) = 0;
};

} // namespace GuiI

#endif
