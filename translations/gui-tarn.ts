<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>Gui::Tarn::AboutDialog</name>
    <message>
        <location filename="../src/dialogs/AboutDialog.cpp" line="+63"/>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UNKNOWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Release Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application Version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::ApplicationBase</name>
    <message>
        <location filename="../src/app/ApplicationBase.cpp" line="+63"/>
        <source>A Quarva Application has encountered an unexpected error. It is recommended that you save any unsaved work in the event that this condition persists. For further assistance, please consult the Answers Database and other online resources at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A Quarva Application has encountered an unexpected error and will now terminate. For further assistance, please consult the Answers Database and other online resources at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This application has performed an illegal operation
and must be shut down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+271"/>
        <source>Failed to create a printer.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::FifHitsModel</name>
    <message>
        <location filename="../src/search/FifHitsModel.cpp" line="+207"/>
        <source>No Search Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::FifInput</name>
    <message>
        <location filename="../src/search/FifInput.cpp" line="+82"/>
        <source>Find regular expression &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find wildcard &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, case sensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, match word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, include subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, in folders &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, in file type &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::SplashScreen</name>
    <message>
        <location filename="../src/app/SplashScreen.cpp" line="+16"/>
        <source>loading </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
