<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Gui::Tarn::AboutDialog</name>
    <message>
        <location filename="../src/dialogs/AboutDialog.cpp" line="+63"/>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Release Version</source>
        <translation>Release-Version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application Version</source>
        <translation>Anwendungsversion</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::ApplicationBase</name>
    <message>
        <location filename="../src/app/ApplicationBase.cpp" line="+63"/>
        <source>A Quarva Application has encountered an unexpected error. It is recommended that you save any unsaved work in the event that this condition persists. For further assistance, please consult the Answers Database and other online resources at %1.</source>
        <translation>In einer Quarva-Anwendung ist ein unerwarteter Fehler aufgetreten. Speichern Sie am besten alle ungesicherten Arbeiten, falls der Fehler erneut auftritt. Weitere Hilfe finden Sie in der Answers-Datenbank und in anderen Online-Quellen unter %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A Quarva Application has encountered an unexpected error and will now terminate. For further assistance, please consult the Answers Database and other online resources at %1.</source>
        <translation>In einer Quarva-Anwendung ist ein unerwarteter Fehler aufgetreten; sie wird jetzt beendet. Weitere Hilfe finden Sie in der Answers-Datenbank und in anderen Online-Quellen unter %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This application has performed an illegal operation
and must be shut down.</source>
        <translation>Diese Anwendung hat eine unzulässige Operation ausgeführt
und muss beendet werden.</translation>
    </message>
    <message>
        <location line="+271"/>
        <source>Failed to create a printer.
</source>
        <translation>Der Drucker konnte nicht eingerichtet werden.
</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::FifHitsModel</name>
    <message>
        <location filename="../src/search/FifHitsModel.cpp" line="+207"/>
        <source>No Search Results</source>
        <translation>Keine Suchergebnisse</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::FifInput</name>
    <message>
        <location filename="../src/search/FifInput.cpp" line="+82"/>
        <source>Find regular expression &quot;%1&quot;</source>
        <translation>Suche nach regulärem Ausdruck „%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find wildcard &quot;%1&quot;</source>
        <translation>Suche nach Platzhaltermuster „%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find &quot;%1&quot;</source>
        <translation>Suche nach „%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, case sensitive</source>
        <translation>, Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, match word</source>
        <translation>, nur ganze Wörter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, include subfolders</source>
        <translation>, mit Unterordnern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, in folders &quot;%1&quot;</source>
        <translation>, in den Ordnern „%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, in file type &quot;%1&quot;</source>
        <translation>, in Dateien vom Typ „%1“</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::SplashScreen</name>
    <message>
        <location filename="../src/app/SplashScreen.cpp" line="+16"/>
        <source>loading </source>
        <translation>Lade </translation>
    </message>
</context>
</TS>
