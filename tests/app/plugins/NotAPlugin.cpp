// A Qt plug-in whose object is not a GUI plug-in.
#include <QtCore/QObject>

class NotAPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.tarn.test.NotAPlugin")
};

#include "NotAPlugin.moc"
