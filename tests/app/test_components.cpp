/*
 * Qt Test cases for the component layer: interface lookup through GetInterface and Qt's metacast,
 * the fixed interface identifiers, XUID comparison and text form, ownership through RefCountPtr,
 * the InstanceTable and the library Factory. The local Counted type is a reference-counted
 * component that sets a caller's bool when it is destroyed, so a test can see when RefCountPtr
 * drops the last reference. InstanceTable and Factory are used only through static functions, so
 * their state is shared by the whole test process.
 */
#include <gui/tarn/CObject.h>
#include <gui/tarn/CPlugin.h>
#include <gui/tarn/CTabWidget.h>
#include <gui/tarn/CWidget.h>
#include <gui/tarn/port/Factory.h>
#include <gui/tarn/port/InstanceTable.h>

#include "TestMain.h"

#include <memory>

using namespace Gui::Tarn;

namespace {

// No component here answers this identifier, so GetInterface must return null for it.
const Port::XUID unknownId(0xdeadbeefdeadbeefULL, 0x0123456789abcdefULL);
// The Factory can create this class only after libTestComponents has been loaded.
const Port::XUID countedClassInLibrary(0x1111222233334444ULL, 0x5555666677778888ULL);

/** A counted component that reports its own destruction. */
class Counted : public CommonI::IRefCount
{
public:
    // The destructor writes through this pointer, so the bool must outlive the object. The count
    // starts at 0 and RefCountPtr takes the first reference.
    explicit Counted(bool *destroyed)
        : m_destroyed(destroyed)
    {
    }
    ~Counted() override { *m_destroyed = true; }
    // Both identifiers return the same IRefCount pointer. Answering the IRefCount identifier sets
    // this type apart from CObject and its kin, which refuse it.
    CitI::IInterface *GetInterface(const Port::XUID &id) override
    {
        if (id == CitI::IInterface::InterfaceID() || id == CommonI::IRefCount::InterfaceID())
            return static_cast<CommonI::IRefCount *>(this);
        return nullptr;
    }
    void AddRef() override { ++references; }
    // Deletes the object when the count reaches zero; after that neither the object nor its count
    // may be touched.
    void Release() override
    {
        if (--references == 0)
            delete this;
    }
    // Public so the tests can read the count directly.
    int references = 0;

private:
    bool *m_destroyed;
};

} // namespace

class TestComponents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row per component kind; the test body creates the matching type from the name.
    void componentObjectsAnswerTheirInterfaces_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("CObject") << "CObject";
        QTest::newRow("CWidget") << "CWidget";
        QTest::newRow("CTabWidget") << "CTabWidget";
        QTest::newRow("CPlugin") << "CPlugin";
    }

    void componentObjectsAnswerTheirInterfaces()
    {
        QFETCH(QString, kind);
        // The unique_ptr owns the object. component is a non-owning view of the same object and is
        // valid only until the unique_ptr deletes it at the end of the test.
        std::unique_ptr<QObject> object;
        CitI::IInterface *component = nullptr;
        Port::XUID ownId;
        if (kind == QLatin1String("CObject")) {
            auto *c = new CObject;
            // The comma operator runs the three assignments in order within one statement.
            object.reset(c), component = c, ownId = CObject::InterfaceID();
        } else if (kind == QLatin1String("CWidget")) {
            auto *c = new CWidget;
            object.reset(c), component = c, ownId = CWidget::InterfaceID();
        } else if (kind == QLatin1String("CTabWidget")) {
            auto *c = new CTabWidget;
            object.reset(c), component = c, ownId = CTabWidget::InterfaceID();
        } else {
            auto *c = new CPlugin;
            object.reset(c), component = c, ownId = CPlugin::InterfaceID();
        }

        // Every kind answers the base identifier and its own identifier with the same pointer, and
        // returns null for an unknown identifier. None is reference-counted, so the IRefCount
        // identifier also gives null.
        QCOMPARE(component->GetInterface(CitI::IInterface::InterfaceID()), component);
        QCOMPARE(component->GetInterface(ownId), component);
        QVERIFY(!component->GetInterface(unknownId));
        QVERIFY(!component->GetInterface(CommonI::IRefCount::InterfaceID()));
        // Any holder of the QObject reaches the component side by name.
        QCOMPARE(
            static_cast<CitI::IInterface *>(object->qt_metacast("CitI::IInterface")), component);
        QCOMPARE(qobject_cast<CitI::IInterface *>(object.get()), component);
    }

    // Pins each identifier to a fixed pair of 64-bit words, so any change to one fails here.
    void interfaceIdentifiersAreTheDocumentedOnes()
    {
        QCOMPARE(CObject::InterfaceID(), Port::XUID(0x59b873c4df7947aeULL, 0x9f5d561a20447d51ULL));
        QCOMPARE(CWidget::InterfaceID(), Port::XUID(0x3ed92726a6304d94ULL, 0xbffe6c9040123291ULL));
        QCOMPARE(
            CTabWidget::InterfaceID(), Port::XUID(0xb5d7a8841c2c4a56ULL, 0x82dd60d567055ec1ULL));
        QCOMPARE(CPlugin::InterfaceID(), Port::XUID(0x5126a13046ed48e7ULL, 0xa86900c72f8859c3ULL));
    }

    void identifiersCompareByBothWords()
    {
        // Equality needs both words to match. Ordering compares the first word, then the second,
        // so (1, 9) < (2, 0). toString writes each word as 16 zero-padded lowercase hex digits
        // joined by a dash.
        const Port::XUID a(1, 2);
        QVERIFY(a == Port::XUID(1, 2));
        QVERIFY(a != Port::XUID(1, 3));
        QVERIFY(a != Port::XUID(2, 2));
        QVERIFY(Port::XUID(1, 2) < Port::XUID(1, 3));
        QVERIFY(Port::XUID(1, 9) < Port::XUID(2, 0));
        QCOMPARE(
            Port::XUID(0xab, 1).toString(), QStringLiteral("00000000000000ab-0000000000000001"));
    }

    void countedReferencesOwnOnlyCountedComponents()
    {
        bool destroyed = false;
        {
            // Adopting the new Counted raises the count from 0 to 1 and the copy raises it to 2.
            // Assigning null drops it to 1, so the object lives on; leaving the scope drops the
            // last reference and deletes it.
            CommonI::RefCountPtr<Counted> first(new Counted(&destroyed));
            QCOMPARE(first->references, 1);
            CommonI::RefCountPtr<Counted> second = first;
            QCOMPARE(first->references, 2);
            first = nullptr;
            QVERIFY(!destroyed);
        }
        QVERIFY(destroyed);

        // An uncounted component is only observed.
        auto plain = std::make_unique<CObject>();
        {
            CommonI::RefCountPtr<CObject> handle(plain.get());
            CommonI::RefCountPtr<CObject> copy(handle);
            QCOMPARE(copy.get(), plain.get());
        }
        QCOMPARE(plain->GetInterface(CObject::InterfaceID()), plain.get());
        // A default-constructed RefCountPtr holds nothing.
        QVERIFY(CommonI::RefCountPtr<CObject>().isNull());
    }

    void instanceTableFindsRegisteredObjects()
    {
        // Entries are keyed by XUID. A second registration under the same key replaces the first,
        // and unregistering the second by its pointer empties the key: the replaced entry does not
        // come back.
        CObject first;
        CObject second;
        const Port::XUID service(42, 1);
        QVERIFY(!CitP::InstanceTable::GetInstance(service));
        CitP::InstanceTable::RegisterInstance(service, &first);
        QCOMPARE(
            CitP::InstanceTable::GetInstance(service), static_cast<CitI::IInterface *>(&first));
        CitP::InstanceTable::RegisterInstance(service, &second);
        QCOMPARE(
            CitP::InstanceTable::GetInstance(service), static_cast<CitI::IInterface *>(&second));
        CitP::InstanceTable::UnRegisterInstance(&second);
        QVERIFY(!CitP::InstanceTable::GetInstance(service));
    }

    // The first check holds only while nothing earlier in this process has loaded the library. A
    // name that is not installed fails, and loading the same library a second time still succeeds.
    // The created instance answers IRefCount, so the returned RefCountPtr counts it.
    void factoryCreatesClassesOfALoadedLibrary()
    {
        QVERIFY(CitP::Factory::CreateInstanceRef(countedClassInLibrary).isNull());
        QVERIFY(!CitP::Factory::LoadLibraryFactory("libNoSuchComponents"));
        QVERIFY(CitP::Factory::LoadLibraryFactory("libTestComponents"));
        QVERIFY(CitP::Factory::LoadLibraryFactory("libTestComponents"));
        CommonI::RefCountPtr<CitI::IInterface> instance =
            CitP::Factory::CreateInstanceRef(countedClassInLibrary);
        QVERIFY(!instance.isNull());
        QVERIFY(instance->GetInterface(CommonI::IRefCount::InterfaceID()));
    }

    void factoryRefusesLibraryNamesOutsideTheInstallation_data()
    {
        // Names that are empty, climb to a parent folder, are absolute or contain a backslash must
        // all be refused.
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("parent folder") << QByteArray("../lib/libTestComponents");
        QTest::newRow("absolute path") << QByteArray("/usr/lib/libc");
        QTest::newRow("backslash") << QByteArray("..\\libTestComponents");
    }

    void factoryRefusesLibraryNamesOutsideTheInstallation()
    {
        QFETCH(QByteArray, name);
        QVERIFY(!CitP::Factory::LoadLibraryFactory(Port::StringBase<char>(name.constData())));
    }
};

TARN_TEST_MAIN(TestComponents)

#include "test_components.moc"
