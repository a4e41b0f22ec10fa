<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DemoPlugin</name>
    <message>
        <location filename="../plugin/DemoPlugin.cpp" line="+113" />
        <location line="+3" />
        <source>Text document</source>
        <translation>Textdokument</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Text files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+1" />
        <location line="+33" />
        <source>Sample Plug-in</source>
        <translation>Beispiel-Plug-in</translation>
    </message>
    <message>
        <location line="-33" />
        <source>This page comes from the demo's sample plug-in.</source>
        <translation>Diese Seite stammt aus dem Beispiel-Plug-in der Demo.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>&amp;Show the sample tool window</source>
        <translation>Werkzeugfenster des Beispiel-Plug-ins &amp;anzeigen</translation>
    </message>
    <message>
        <location line="+29" />
        <source>This tool window comes from the demo's sample plug-in, which also provides the text documents.</source>
        <translation>Dieses Werkzeugfenster stammt aus dem Beispiel-Plug-in der Demo, das auch die Textdokumente bereitstellt.</translation>
    </message>
</context>
<context>
    <name>DemoWindow</name>
    <message>
        <location filename="../DemoWindow.cpp" line="+164" />
        <source>Tarn Demo - Window %1</source>
        <translation>Tarn Demo - Fenster %1</translation>
    </message>
    <message>
        <location line="-117" />
        <source>Tarn Demo</source>
        <translation>Tarn Demo</translation>
    </message>
    <message>
        <location line="+40" />
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+15" />
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location line="-38" />
        <source>Load Delayed Plug-ins</source>
        <translation>Verzögerte Plug-ins laden</translation>
    </message>
    <message>
        <location line="+40" />
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="-48" />
        <source>New &amp;Main Window</source>
        <translation>Neues &amp;Hauptfenster</translation>
    </message>
    <message>
        <location line="+12" />
        <source>&amp;Diagram Window</source>
        <translation>&amp;Diagrammfenster</translation>
    </message>
    <message>
        <location line="+25" />
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Loaded plug-in %1</source>
        <translation>Plug-in %1 geladen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+20" />
        <source>The document plug-in could not be loaded</source>
        <translation>Das Dokument-Plug-in konnte nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>DiagramToolBar</name>
    <message>
        <location filename="../diagram/DiagramToolBar.cpp" line="+42" />
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Scro&amp;ll</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <location line="-1" />
        <source>&amp;Select</source>
        <translation>Aus&amp;wählen</translation>
    </message>
    <message>
        <location line="-2" />
        <source>Zoom to &amp;Box</source>
        <translation>Auf &amp;Rechteck zoomen</translation>
    </message>
    <message>
        <location line="-1" />
        <source>&amp;Zoom</source>
        <translation>&amp;Zoomen</translation>
    </message>
    <message>
        <location line="-21" />
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
</context>
<context>
    <name>DiagramWindow</name>
    <message>
        <location filename="../diagram/DiagramWindow.cpp" line="+24" />
        <source>Ctrl+wheel zooms, Shift+wheel scrolls sideways, the middle button pans</source>
        <translation>Strg+Mausrad zoomt, Umschalt+Mausrad rollt seitwärts, die mittlere Maustaste verschiebt</translation>
    </message>
    <message>
        <location line="-9" />
        <source>Tarn Diagram</source>
        <translation>Tarn-Diagramm</translation>
    </message>
</context>
<context>
    <name>EditorPreferences</name>
    <message>
        <location filename="../preferences/EditorPreferences.cpp" line="+176" />
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choose the font and the tab width of the text documents.</source>
        <translation>Wählen Sie die Schrift und die Tabulatorweite der Textdokumente.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Tabs</source>
        <translation>Tabulatoren</translation>
    </message>
</context>
<context>
    <name>FindInFilesDemo</name>
    <message>
        <location filename="../find/FindInFilesDemo.cpp" line="+50" />
        <source>%1 cannot be opened</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>FontPage</name>
    <message>
        <location filename="../preferences/EditorPreferences.cpp" line="-138" />
        <source>The quick brown fox	jumps over the lazy dog</source>
        <translation>Franz jagt im komplett verwahrlosten	Taxi quer durch Bayern</translation>
    </message>
    <message>
        <location line="+8" />
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sample:</source>
        <translation>Beispiel:</translation>
    </message>
</context>
<context>
    <name>HelpDemo</name>
    <message>
        <location filename="../help/HelpDemo.cpp" line="+61" />
        <source>ERROR:Place:12 Cannot place the cell</source>
        <translation>ERROR:Place:12 Zelle kann nicht platziert werden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Look up message:</source>
        <translation>Meldung &amp;nachschlagen:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Look Up</source>
        <translation>Nachschlagen</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Not a tool message: tool messages start with ERROR:, WARNING:, FATAL_ERROR: or USER_FATAL_ERROR:</source>
        <translation>Keine Werkzeugmeldung: Werkzeugmeldungen beginnen mit ERROR:, WARNING:, FATAL_ERROR: oder USER_FATAL_ERROR:</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Looking up %1</source>
        <translation>%1 wird nachgeschlagen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../widgets/DemoWidgets.cpp" line="+107" />
        <source>Background of the active document</source>
        <translation>Hintergrund des aktiven Dokuments</translation>
    </message>
    <message>
        <location line="-4" />
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="-10" />
        <source>&amp;Busy</source>
        <translation>&amp;Beschäftigt</translation>
    </message>
    <message>
        <location line="-5" />
        <source>&amp;Export Table...</source>
        <translation>Tabelle &amp;exportieren...</translation>
    </message>
    <message>
        <location line="-52" />
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <location filename="../tools/ToolWindows.cpp" line="+51" />
        <source>Output back to normal</source>
        <translation>Ausgabe wieder normal</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Output maximised</source>
        <translation>Ausgabe maximiert</translation>
    </message>
    <message>
        <location line="-2" />
        <source>Loaded plug-in %1</source>
        <translation>Plug-in %1 geladen</translation>
    </message>
    <message>
        <location line="-3" />
        <source>%1 opened</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <location line="-9" />
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <location line="-16" />
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>SelectionStatus</name>
    <message numerus="yes">
        <location filename="../diagram/SelectionStatus.cpp" line="+24" />
        <source>%n parts selected</source>
        <translation>
            <numerusform>%n Teil ausgewählt</numerusform>
            <numerusform>%n Teile ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <location line="-2" />
        <source>Selected: %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message>
        <location line="-2" />
        <source>Nothing selected</source>
        <translation>Nichts ausgewählt</translation>
    </message>
</context>
<context>
    <name>StandardCommands</name>
    <message>
        <location filename="../standard/StandardCommands.cpp" line="+120" />
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <location line="-3" />
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="-3" />
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>TableToolWindow</name>
    <message>
        <location filename="../widgets/TableToolWindow.cpp" line="+49" />
        <source>Awkward cells</source>
        <translation>Schwierige Zellen</translation>
    </message>
    <message>
        <location line="-16" />
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <location line="-7" />
        <source>Text, with comma</source>
        <translation>Text, mit Komma</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <location line="-13" />
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
</context>
<context>
    <name>TabsPage</name>
    <message>
        <location filename="../preferences/EditorPreferences.cpp" line="+53" />
        <source>&amp;Tab width:</source>
        <translation>&amp;Tabulatorweite:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Spaces per tab, from %1 to %2.</source>
        <translation>Leerzeichen je Tabulator, von %1 bis %2.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>The tab width must be a whole number from %1 to %2, not "%3".</source>
        <translation>Die Tabulatorweite muss eine ganze Zahl von %1 bis %2 sein, nicht „%3“.</translation>
    </message>
</context>
<context>
    <name>TextModel</name>
    <message>
        <location filename="../documents/TextDocument.cpp" line="+100" />
        <source>Text files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <location line="-9" />
        <source>Could not save %1:
%2</source>
        <translation>%1 konnte nicht gespeichert werden:
%2</translation>
    </message>
    <message>
        <location line="-12" />
        <source>Could not open %1:
%2</source>
        <translation>%1 konnte nicht geöffnet werden:
%2</translation>
    </message>
</context>
<context>
    <name>TextPages</name>
    <message>
        <location filename="../documents/TextPages.cpp" line="+80" />
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>WindowFinderDock</name>
    <message>
        <location filename="../find/WindowFinderDock.cpp" line="+18" />
        <source>Find Window</source>
        <translation>Fenster suchen</translation>
    </message>
</context>
</TS>