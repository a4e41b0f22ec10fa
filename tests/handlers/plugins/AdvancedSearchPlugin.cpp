// The search plug-in of the test installation: it offers the advanced-search
// dialog, a plain window that keeps the search context it was made on.
#include <gui/tarn/CPlugin.h>
#include <gui/tarn/IAdvancedSearch.h>

#include <QtWidgets/QWidget>

class AdvancedSearchPlugin : public Gui::Tarn::CPlugin, public GuiI::IAdvancedSearch
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.tarn.test.AdvancedSearchPlugin")

public:
    CitI::IInterface *GetInterface(const Port::XUID &interfaceId) override
    {
        if (interfaceId == GuiI::IAdvancedSearch::InterfaceID())
            return static_cast<GuiI::IAdvancedSearch *>(this);
        return CPlugin::GetInterface(interfaceId);
    }

    QWidget *CreateSearchDialog(QObject *searchContext, QWidget *parent) override
    {
        auto *dialog = new QWidget(parent, Qt::Window);
        dialog->setObjectName(QStringLiteral("AdvancedSearchDialog"));
        dialog->setProperty("searchContext", QVariant::fromValue(searchContext));
        return dialog;
    }
};

#include "AdvancedSearchPlugin.moc"
