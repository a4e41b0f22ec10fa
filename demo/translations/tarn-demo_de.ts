<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DemoPlugin</name>
    <message>
        <location filename="../plugin/DemoPlugin.cpp" line="+113"/>
        <location line="+3"/>
        <source>Text document</source>
        <translation>Textdokument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <location line="+33"/>
        <source>Sample Plug-in</source>
        <translation>Beispiel-Plug-in</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>This page comes from the demo&apos;s sample plug-in.</source>
        <translation>Diese Seite stammt aus dem Beispiel-Plug-in der Demo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Show the sample tool window</source>
        <translation>Werkzeugfenster des Beispiel-Plug-ins &amp;anzeigen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>This tool window comes from the demo&apos;s sample plug-in, which also provides the text documents.</source>
        <translation>Dieses Werkzeugfenster stammt aus dem Beispiel-Plug-in der Demo, das auch die Textdokumente bereitstellt.</translation>
    </message>
</context>
<context>
    <name>DemoWindow</name>
    <message>
        <location filename="../DemoWindow.cpp" line="+164"/>
        <source>Tarn Demo - Window %1</source>
        <translation>Tarn Demo - Fenster %1</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Tarn Demo</source>
        <translation>Tarn Demo</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Load Delayed Plug-ins</source>
        <translation>Verzögerte Plug-ins laden</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>New &amp;Main Window</source>
        <translation>Neues &amp;Hauptfenster</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Diagram Window</source>
        <translation>&amp;Diagrammfenster</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loaded plug-in %1</source>
        <translation>Plug-in %1 geladen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The document plug-in could not be loaded</source>
        <translation>Das Dokument-Plug-in konnte nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>EditorPreferences</name>
    <message>
        <location filename="../preferences/EditorPreferences.cpp" line="+176"/>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the font and the tab width of the text documents.</source>
        <translation>Wählen Sie die Schrift und die Tabulatorweite der Textdokumente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tabs</source>
        <translation>Tabulatoren</translation>
    </message>
</context>
<context>
    <name>FindInFilesDemo</name>
    <message>
        <location filename="../find/FindInFilesDemo.cpp" line="+50"/>
        <source>%1 cannot be opened</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>FontPage</name>
    <message>
        <location filename="../preferences/EditorPreferences.cpp" line="-138"/>
        <source>The quick brown fox	jumps over the lazy dog</source>
        <translation>Franz jagt im komplett verwahrlosten	Taxi quer durch Bayern</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample:</source>
        <translation>Beispiel:</translation>
    </message>
</context>
<context>
    <name>HelpDemo</name>
    <message>
        <location filename="../help/HelpDemo.cpp" line="+61"/>
        <source>ERROR:Place:12 Cannot place the cell</source>
        <translation>ERROR:Place:12 Zelle kann nicht platziert werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Look up message:</source>
        <translation>Meldung &amp;nachschlagen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Look Up</source>
        <translation>Nachschlagen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Not a tool message: tool messages start with ERROR:, WARNING:, FATAL_ERROR: or USER_FATAL_ERROR:</source>
        <translation>Keine Werkzeugmeldung: Werkzeugmeldungen beginnen mit ERROR:, WARNING:, FATAL_ERROR: oder USER_FATAL_ERROR:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Looking up %1</source>
        <translation>%1 wird nachgeschlagen</translation>
    </message>
</context>
<context>
    <name>TabsPage</name>
    <message>
        <location filename="../preferences/EditorPreferences.cpp" line="+53"/>
        <source>&amp;Tab width:</source>
        <translation>&amp;Tabulatorweite:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spaces per tab, from %1 to %2.</source>
        <translation>Leerzeichen je Tabulator, von %1 bis %2.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The tab width must be a whole number from %1 to %2, not &quot;%3&quot;.</source>
        <translation>Die Tabulatorweite muss eine ganze Zahl von %1 bis %2 sein, nicht „%3“.</translation>
    </message>
</context>
<context>
    <name>TextPages</name>
    <message>
        <location filename="../documents/TextPages.cpp" line="+80"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
</TS>
