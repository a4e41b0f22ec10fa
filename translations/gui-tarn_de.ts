<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Gui::Tarn::AboutDialog</name>
    <message>
        <location filename="../src/dialogs/AboutDialog.cpp" line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Release Version: %1 (%2)</source>
        <translation>Release-Version: %1 (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Application Version: %1</source>
        <translation>Anwendungsversion: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copyright (c) Quarva.&lt;br&gt;All rights reserved.</source>
        <translation>Copyright (c) Quarva.&lt;br&gt;Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::ApplicationBase</name>
    <message>
        <location filename="../src/app/ApplicationBaseImp.cpp" line="+62"/>
        <source>A Quarva Application has encountered an unexpected error. It is recommended that you save any unsaved work in the event that this condition persists. For further assistance, please consult the Answers Database and other online resources at %1.</source>
        <translation>In einer Quarva-Anwendung ist ein unerwarteter Fehler aufgetreten. Speichern Sie am besten alle ungesicherten Arbeiten, falls der Fehler erneut auftritt. Weitere Hilfe finden Sie in der Answers-Datenbank und in anderen Online-Quellen unter %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Quarva Application has encountered an unexpected error and will now terminate. For further assistance, please consult the Answers Database and other online resources at %1.</source>
        <translation>In einer Quarva-Anwendung ist ein unerwarteter Fehler aufgetreten; sie wird jetzt beendet. Weitere Hilfe finden Sie in der Answers-Datenbank und in anderen Online-Quellen unter %1.</translation>
    </message>
    <message>
        <location filename="../src/app/ApplicationBase.cpp" line="+51"/>
        <source>This application has performed an illegal operation
and must be shut down.</source>
        <translation>Diese Anwendung hat eine unzulässige Operation ausgeführt
und muss beendet werden.</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Failed to create a printer.
</source>
        <translation>Der Drucker konnte nicht eingerichtet werden.
</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::CentralTabBar</name>
    <message>
        <location filename="../src/mainwindow/CentralTabBar.cpp" line="+454"/>
        <source>Close Tab</source>
        <translation>Reiter schließen</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::ColorPicker</name>
    <message>
        <location filename="../src/widgets/ColorPicker.cpp" line="+99"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::ColorPickerButton</name>
    <message>
        <location filename="../src/widgets/ColorPickerButton.cpp" line="+79"/>
        <source>Select Color</source>
        <translation>Farbe auswählen</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>More...</source>
        <translation>Weitere ...</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::CommandPalette</name>
    <message>
        <location filename="../src/app/CommandPalette.cpp" line="+225"/>
        <source>Command Palette</source>
        <translation>Befehlspalette</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type the name of a command</source>
        <translation>Namen eines Befehls eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Command name</source>
        <translation>Befehlsname</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Matching commands</source>
        <translation>Passende Befehle</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::CsvImWriter</name>
    <message>
        <location filename="../src/widgets/CsvImWriter.cpp" line="+87"/>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::Dialog</name>
    <message>
        <location filename="../src/dialogs/Dialog.cpp" line="+245"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F1</source>
        <translation>F1</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::DockWidgetListMenu</name>
    <message>
        <location filename="../src/mainwindow/WindowListMenus.cpp" line="+130"/>
        <source>T&amp;abs</source>
        <translation>Rei&amp;ter</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::DockWidgetTitleBar</name>
    <message>
        <location filename="../src/mainwindow/DockWidgetTitleBar.cpp" line="+78"/>
        <location line="+110"/>
        <source>Toggle Slide Out</source>
        <translation>Ausklappmodus umschalten</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>Minimize this tab to the edge of the main window or restore its normal docking/floating state</source>
        <translation>Diesen Reiter an den Rand des Hauptfensters minimieren oder seinen normalen angedockten/abgedockten Zustand wiederherstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+102"/>
        <source>Toggle Maximized</source>
        <translation>Maximierung umschalten</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>Resize this tab so that it fills the entire window or is normal sized</source>
        <translation>Die Größe dieses Reiters so ändern, dass er das ganze Fenster ausfüllt oder wieder normal groß ist</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+107"/>
        <source>Toggle Floating</source>
        <translation>Abdocken umschalten</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Float this tab above or dock it within the main main window</source>
        <translation>Diesen Reiter über dem Hauptfenster abdocken oder im Hauptfenster andocken</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+108"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Close this tab</source>
        <translation>Diesen Reiter schließen</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Create Copy</source>
        <translation>Kopie erstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close and Destroy</source>
        <translation>Schließen und entfernen</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::DocumentFileState</name>
    <message>
        <location filename="../src/files/DocumentFileState.cpp" line="+84"/>
        <source>The file
%1
has been changed on disk since you opened or last saved it.

Do you want to overwrite it with your version?</source>
        <translation>Die Datei
%1
wurde auf dem Datenträger geändert, seit Sie sie geöffnet oder zuletzt gespeichert haben.

Möchten Sie sie mit Ihrer Fassung überschreiben?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter ...</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 was changed on disk and has been reloaded.</source>
        <translation>%1 wurde auf dem Datenträger geändert und neu geladen.</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::DontShowMeAgainDialog</name>
    <message>
        <location filename="../src/dialogs/DontShowMeAgainDialog.cpp" line="+26"/>
        <source>TextLabel</source>
        <translation>Textbeschriftung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do not show this dialog box again</source>
        <translation>Dieses Dialogfeld nicht mehr anzeigen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::ExternalChangeBar</name>
    <message>
        <location filename="../src/files/ExternalChangeBar.cpp" line="+62"/>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Always reload unmodified documents</source>
        <translation>Unveränderte Dokumente immer neu laden</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 has been deleted or moved away. The document keeps its contents; Save writes the file back.</source>
        <translation>%1 wurde gelöscht oder verschoben. Das Dokument behält seinen Inhalt; Speichern schreibt die Datei zurück.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 has been changed on disk by another program, and you have unsaved changes.</source>
        <translation>%1 wurde von einem anderen Programm auf dem Datenträger geändert, und Sie haben ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has been changed on disk by another program.</source>
        <translation>%1 wurde von einem anderen Programm auf dem Datenträger geändert.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Reload %1 from disk and discard your changes?</source>
        <translation>%1 vom Datenträger neu laden und Ihre Änderungen verwerfen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Discard and Reload</source>
        <translation>&amp;Verwerfen und neu laden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 could not be reloaded.</source>
        <translation>%1 konnte nicht neu geladen werden.</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::FifDialog</name>
    <message>
        <location filename="../src/searchui/FifDialog.cpp" line="+134"/>
        <source>&amp;Find what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File search options</source>
        <translation>Dateisuche</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In file &amp;types:</source>
        <translation>In Datei&amp;typen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a folder to the list of folders to be searched.</source>
        <translation>Einen Ordner zur Liste der zu durchsuchenden Ordner hinzufügen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Append</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>In f&amp;olders:</source>
        <translation>In &amp;Ordnern:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Look in &amp;sub folders</source>
        <translation>In &amp;Unterordnern suchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this option to search recursively</source>
        <translation>Diese Option wählen, um auch die Unterordner zu durchsuchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text search options</source>
        <translation>Textsuche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match &amp;word</source>
        <translation>Nur ganzes &amp;Wort</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Match type</source>
        <translation>Suchart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Literal</source>
        <translation>Wört&amp;lich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wil&amp;dcard</source>
        <translation>&amp;Platzhalter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regular &amp;Expression</source>
        <translation>&amp;Regulärer Ausdruck</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+106"/>
        <location line="+6"/>
        <source>Find Directory</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder &quot;%1&quot; cannot be searched: its name holds &quot;;&quot;, which separates the folders of the list.</source>
        <translation>Der Ordner „%1“ kann nicht durchsucht werden: Sein Name enthält „;“, das die Ordner der Liste trennt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Find in Files</source>
        <translation>In Dateien suchen</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Empty Expression</source>
        <translation>Leerer Suchausdruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the search expression in the &quot;Find what:&quot; field.</source>
        <translation>Bitte geben Sie den Suchausdruck im Feld „Suchen nach:“ ein.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Bad Expression</source>
        <translation>Ungültiger Suchausdruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1: „%2“</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No Folder to Search</source>
        <translation>Kein Ordner zu durchsuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None of the folders &quot;%1&quot; exists.</source>
        <translation>Keiner der Ordner „%1“ existiert.</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::FifHit</name>
    <message>
        <location filename="../src/search/FifHit.cpp" line="+38"/>
        <source>binary file matches</source>
        <translation>Binärdatei enthält Treffer</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::FifHitsModel</name>
    <message>
        <location filename="../src/search/FifHitsModel.cpp" line="+321"/>
        <source>No Search Results</source>
        <translation>Keine Suchergebnisse</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::FifHitsView</name>
    <message>
        <location filename="../src/searchui/FifHitsView.cpp" line="+179"/>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find in Files</source>
        <translation>In Dateien suchen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Find Text in Files</source>
        <translation>Text in Dateien suchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Next Result</source>
        <translation>Nächstes Ergebnis anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Previous Result</source>
        <translation>Vorheriges Ergebnis anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Goto</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show Current Result</source>
        <translation>Aktuelles Ergebnis anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As...</source>
        <translation>Speichern unter ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Results as a Text File</source>
        <translation>Ergebnisse als Textdatei speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Job</source>
        <translation>Suche anhalten</translation>
    </message>
    <message numerus="yes">
        <location line="+55"/>
        <source>Found %n line(s)</source>
        <translation>
            <numerusform>Gefunden: %n Zeile</numerusform>
            <numerusform>Gefunden: %n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> in %n file(s)</source>
        <translation>
            <numerusform> in %n Datei</numerusform>
            <numerusform> in %n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source> out of %n file(s)</source>
        <translation>
            <numerusform>, %n Datei durchsucht</numerusform>
            <numerusform>, %n Dateien durchsucht</numerusform>
        </translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Reach bottom</source>
        <translation>Ende erreicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reach bottom, continued from top?</source>
        <translation>Ende erreicht, am Anfang fortsetzen?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Reach top</source>
        <translation>Anfang erreicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reach top, continued from bottom?</source>
        <translation>Anfang erreicht, am Ende fortsetzen?</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Searching...</source>
        <translation>Suche läuft ...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Searching %1</source>
        <translation>Durchsuche %1</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::FifInput</name>
    <message>
        <location filename="../src/search/FifInput.cpp" line="+36"/>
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
    <name>Gui::Tarn::FifResultsDockWidget</name>
    <message>
        <location filename="../src/searchui/FifResultsDockWidget.cpp" line="+31"/>
        <source>Find in Files Results</source>
        <translation>Ergebnisse der Suche in Dateien</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::FifWorker</name>
    <message numerus="yes">
        <location filename="../src/search/FifSearch.cpp" line="+98"/>
        <source>the expression needs too many steps on %n line(s), which count as not matching</source>
        <translation>
            <numerusform>der Ausdruck benötigt in %n Zeile zu viele Schritte, sie wird als nicht passend gewertet</numerusform>
            <numerusform>der Ausdruck benötigt in %n Zeilen zu viele Schritte, sie werden als nicht passend gewertet</numerusform>
        </translation>
    </message>
    <message>
        <location line="-6"/>
        <source>not a regular file or a folder, not searched</source>
        <translation>keine reguläre Datei und kein Ordner, nicht durchsucht</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::FileOpenHandler</name>
    <message>
        <location filename="../src/handlers/FileOpenHandler.cpp" line="+112"/>
        <source>This program does not know how to open the file named
&apos;%1&apos;,
or any file with the extension &apos;%2&apos;</source>
        <translation>Dieses Programm kann weder die Datei
„%1“
noch andere Dateien mit der Endung „%2“ öffnen</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&apos;%1&apos; could not be opened</source>
        <translation>„%1“ konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::FilePrintHandler</name>
    <message>
        <location filename="../src/handlers/PrintHandlers.cpp" line="+86"/>
        <source>Could not print %1:
%2</source>
        <translation>%1 konnte nicht gedruckt werden:
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The printer refused a new page.</source>
        <translation>Der Drucker hat keine neue Seite angenommen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Drawing page %1 failed.</source>
        <translation>Das Zeichnen von Seite %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printer reported an error.</source>
        <translation>Der Drucker hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No printer is available.</source>
        <translation>Es ist kein Drucker verfügbar.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>There is nothing to print.</source>
        <translation>Es gibt nichts zu drucken.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The document has no page %1.</source>
        <translation>Das Dokument hat keine Seite %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No temporary folder could be made: %1</source>
        <translation>Es konnte kein temporärer Ordner angelegt werden: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The printed file is incomplete; the disk may be full.</source>
        <translation>Die gedruckte Datei ist unvollständig; vielleicht ist der Datenträger voll.</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::FileSupervisor</name>
    <message>
        <location filename="../src/files/FileSupervisor.cpp" line="+561"/>
        <source>All Quarva Files</source>
        <translation>Alle Quarva-Dateien</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Choose Opener</source>
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How do you want to open the file named</source>
        <translation>Wie soll die folgende Datei geöffnet werden:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>This application cannot open the file named %1</source>
        <translation>Diese Anwendung kann die Datei %1 nicht öffnen</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::FindBar</name>
    <message>
        <location filename="../src/searchui/FindBar.cpp" line="+138"/>
        <source>Phrase not found</source>
        <translation>Suchbegriff nicht gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reached bottom, continued from top</source>
        <translation>Ende erreicht, Suche am Anfang fortgesetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reached top, continued from bottom</source>
        <translation>Anfang erreicht, Suche am Ende fortgesetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reached start of search</source>
        <translation>Ausgangspunkt der Suche erreicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replaced %1 occurrence(s)</source>
        <translation>%1 Vorkommen ersetzt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close the find bar</source>
        <translation>Die Suchleiste schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press the &quot;Esc&quot; key to close the find bar</source>
        <translation>Drücken Sie die Taste „Esc“, um die Suchleiste zu schließen</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+20"/>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Display mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press &quot;Ctrl+F&quot; or &quot;Ctrl+H&quot; to switch to mode</source>
        <translation>Drücken Sie „Strg+F“ oder „Strg+H“, um den Modus zu wechseln</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+270"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="-268"/>
        <source>Display in Find mode</source>
        <translation>Im Modus „Suchen“ anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press &quot;Ctrl+F&quot; to switch to Find mode</source>
        <translation>Drücken Sie „Strg+F“, um in den Modus „Suchen“ zu wechseln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find &amp;&amp; Replace</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display in Find &amp;&amp; Replace mode</source>
        <translation>Im Modus „Suchen und Ersetzen“ anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press &quot;Ctrl+H&quot; to switch to Find &amp; Replace mode</source>
        <translation>Drücken Sie „Strg+H“, um in den Modus „Suchen und Ersetzen“ zu wechseln</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The text to be found</source>
        <translation>Der zu suchende Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press the &quot;Enter&quot; key to find again</source>
        <translation>Drücken Sie die Eingabetaste, um erneut zu suchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Nächstes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find the next phrase</source>
        <translation>Das nächste Vorkommen suchen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Press &quot;F3&quot; to find the next phrase</source>
        <translation>Drücken Sie „F3“, um das nächste Vorkommen zu suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous</source>
        <translation>Vorheriges</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find the previous phrase</source>
        <translation>Das vorherige Vorkommen suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press &quot;Shift+F3&quot; to find the previous phrase</source>
        <translation>Drücken Sie „Umschalt+F3“, um das vorherige Vorkommen zu suchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mark All</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark all found phrases</source>
        <translation>Alle gefundenen Vorkommen markieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all found phrases</source>
        <translation>Alle gefundenen Vorkommen auswählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Advanced Search</source>
        <translation>Erweiterte Suche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Advanced search</source>
        <translation>Erweiterte Suche</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Replace with:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The replaced text</source>
        <translation>Der Ersetzungstext</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press the &quot;Enter&quot; key to replace again</source>
        <translation>Drücken Sie die Eingabetaste, um erneut zu ersetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace Next</source>
        <translation>Nächstes ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace the next phrase</source>
        <translation>Das nächste Vorkommen ersetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace Previous</source>
        <translation>Vorheriges ersetzen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace the previous phrase</source>
        <translation>Das vorherige Vorkommen ersetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace all found phrases</source>
        <translation>Alle gefundenen Vorkommen ersetzen</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::FindBarOptionsDialog</name>
    <message>
        <location filename="../src/searchui/FindBarOptionsDialog.cpp" line="+58"/>
        <source>Find Options</source>
        <translation>Suchoptionen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Match &amp;Case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Match Word</source>
        <translation>Nur ganze &amp;Wörter</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Match Type</source>
        <translation>Suchart</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Regular &amp;Expression</source>
        <translation>&amp;Regulärer Ausdruck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Wildcard</source>
        <translation>&amp;Platzhalter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Literal</source>
        <translation>Wört&amp;lich</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Find In</source>
        <translation>Suchen in</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Selection</source>
        <translation>&amp;Auswahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current &amp;File</source>
        <translation>Aktuelle &amp;Datei</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::FindWidget</name>
    <message>
        <location filename="../src/searchui/FindWidget.cpp" line="+73"/>
        <source>Object not found</source>
        <translation>Objekt nicht gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reached end of data</source>
        <translation>Ende der Daten erreicht</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Type:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Next</source>
        <translation>&amp;Nächstes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find the next object</source>
        <translation>Das nächste Objekt suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriges</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find the previous object</source>
        <translation>Das vorherige Objekt suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all the objects found</source>
        <translation>Alle gefundenen Objekte auswählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ad&amp;vanced Search</source>
        <translation>&amp;Erweiterte Suche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Advanced search</source>
        <translation>Erweiterte Suche</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>Find Options</source>
        <translation>Suchoptionen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Match Case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Match Word</source>
        <translation>Nur ganze Wörter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Match Type</source>
        <translation>Suchart</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Regular Expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wildcard</source>
        <translation>Platzhalter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Literal</source>
        <translation>Wörtlich</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::HelpManager</name>
    <message>
        <location filename="../src/help/HelpManager.cpp" line="+166"/>
        <source>The help file for this package was not installed or does not have read permission.
</source>
        <translation>Die Hilfedatei dieses Pakets ist nicht installiert oder nicht lesbar.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Context sensitive help will be unavailable. Please check if help files are installed and are readable.</source>
        <translation>Die kontextbezogene Hilfe ist nicht verfügbar. Bitte prüfen Sie, ob die Hilfedateien installiert und lesbar sind.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Topics Found</source>
        <translation>Gefundene Themen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a topic</source>
        <translation>Wählen Sie ein Thema</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>Help not found for [%1 %2]</source>
        <translation>Keine Hilfe gefunden für [%1 %2]</translation>
    </message>
    <message>
        <location filename="../src/help/HelpManagerViewers.cpp" line="+183"/>
        <location line="+94"/>
        <location line="+198"/>
        <location line="+7"/>
        <source>Could not find the PDF viewer</source>
        <translation>Der PDF-Betrachter wurde nicht gefunden</translation>
    </message>
    <message>
        <location line="-268"/>
        <source>The help address &quot;%1&quot; was not opened: help opens only http, https and file addresses.</source>
        <translation>Die Hilfeadresse „%1“ wurde nicht geöffnet: Die Hilfe öffnet nur http-, https- und file-Adressen.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Please try running %1 from a command line.
</source>
        <translation>Bitte versuchen Sie, %1 über die Befehlszeile zu starten.
</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+12"/>
        <source>%1: failed.
</source>
        <translation>%1: fehlgeschlagen.
</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Please set environment variable QRV_GUI_HELP_BROWSER_PATH and run the program again. Trying system default browser.
</source>
        <translation>Bitte setzen Sie die Umgebungsvariable QRV_GUI_HELP_BROWSER_PATH und starten Sie das Programm erneut. Der Standardbrowser des Systems wird versucht.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 : System default browser failed. Trying $BROWSER and x-www-browser.
</source>
        <translation>%1 : Der Standardbrowser des Systems ist fehlgeschlagen. $BROWSER und x-www-browser werden versucht.
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please install a web browser and make it the system default browser, or name it in the BROWSER environment variable.
</source>
        <translation>Bitte installieren Sie einen Webbrowser und machen Sie ihn zum Standardbrowser des Systems, oder nennen Sie ihn in der Umgebungsvariable BROWSER.
</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::HighlightColorMenu</name>
    <message>
        <location filename="../src/actions/HighlightColorMenu.cpp" line="+19"/>
        <source>Highlight &amp;With</source>
        <translation>Hervorheben &amp;mit</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Choose Color...</source>
        <translation>Farbe auswählen ...</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::ImExportDialog</name>
    <message>
        <location filename="../src/widgets/ImExportDialog.cpp" line="+97"/>
        <source>Export File (*.csv *.xml)</source>
        <translation>Exportdatei (*.csv *.xml)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV File (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>XML File (*.xml)</source>
        <translation>XML-Datei (*.xml)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export Data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+26"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Cannot write file %1. This file is read-only and cannot be overwritten.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden. Sie ist schreibgeschützt und kann nicht überschrieben werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Unsupported Format</source>
        <translation>Nicht unterstütztes Format</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+32"/>
        <source>&quot;%1&quot; is not in a supported format.
</source>
        <translation>„%1“ liegt nicht in einem unterstützten Format vor.
</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Cannot write file %1: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The data could not be converted.</source>
        <translation>Die Daten konnten nicht konvertiert werden.</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::MainWindowBase</name>
    <message>
        <location filename="../src/mainwindow/MainWindowBase.cpp" line="+569"/>
        <source>&lt;qt&gt;Do you really want to exit the application?</source>
        <translation>&lt;qt&gt;Möchten Sie die Anwendung wirklich beenden?</translation>
    </message>
    <message>
        <location line="-365"/>
        <source>The window layout could not be restored the last time the program started.
The program starts with the default layout; the stored layout is kept in the settings as &apos;%1&apos;.</source>
        <translation>Das Fensterlayout konnte beim letzten Programmstart nicht wiederhergestellt werden.
Das Programm startet mit dem Standardlayout; das gespeicherte Layout bleibt in den Einstellungen als „%1“ erhalten.</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::MainWindowCloneHandler</name>
    <message>
        <location filename="../src/handlers/MainWindowCloneHandler.cpp" line="+206"/>
        <source>Float</source>
        <translation>Abgedockt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Float (</source>
        <translation>Abgedockt (</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::MainWindowExportLayoutHandler</name>
    <message>
        <location filename="../src/handlers/MainWindowLayoutHandlers.cpp" line="+40"/>
        <source>Workspace Layout Files</source>
        <translation>Layoutdateien des Arbeitsbereichs</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The file named &apos;%1&apos;
could not be opened.</source>
        <translation>Die Datei „%1“
konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The file named &apos;%1&apos;
already exists. Do you want to replace it?</source>
        <translation>Die Datei „%1“
ist bereits vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::MainWindowImportLayoutHandler</name>
    <message>
        <location line="+68"/>
        <source>The layout could not be set using the contents
of the file named &apos;%1&apos;</source>
        <translation>Das Layout konnte nicht aus dem Inhalt
der Datei „%1“ übernommen werden</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>The file named &apos;%1&apos;
is not a regular file.</source>
        <translation>Die Datei „%1“
ist keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::MdiSubWindowListMenu</name>
    <message>
        <location filename="../src/mainwindow/WindowListMenus.cpp" line="+55"/>
        <source>&amp;Windows</source>
        <translation>Fenste&amp;r</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::ModifiedFileData</name>
    <message>
        <location filename="../src/files/FileRecords.cpp" line="+249"/>
        <source>Do you want to save the changes you made to:
&apos;%1&apos;?</source>
        <translation>Möchten Sie die Änderungen speichern, die Sie vorgenommen haben an:
&apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::MruFileListMenu</name>
    <message>
        <location filename="../src/files/MruFileListMenu.cpp" line="+27"/>
        <source>&amp;Recent Files</source>
        <translation>&amp;Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::NewDialog</name>
    <message>
        <location filename="../src/dialogs/NewDialog.cpp" line="+13"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::NewMdiSubWindowMenu</name>
    <message>
        <location filename="../src/mainwindow/WindowListMenus.cpp" line="+27"/>
        <source>&amp;New</source>
        <translation>N&amp;eu</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Opens a new window of this type</source>
        <translation>Öffnet ein neues Fenster dieses Typs</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::OpenFileData</name>
    <message>
        <location filename="../src/files/FileRecords.cpp" line="-150"/>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>All Quarva Files</source>
        <translation>Alle Quarva-Dateien</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::PrintPreviewDialog</name>
    <message>
        <location filename="../src/print/PreviewLayoutCombo.cpp" line="+12"/>
        <source>One Page</source>
        <translation>Eine Seite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two Pages (%1x%2)</source>
        <translation>Zwei Seiten (%1x%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Pages (%2x%3)</source>
        <translation>%1 Seiten (%2x%3)</translation>
    </message>
    <message>
        <location filename="../src/print/PrintPreviewDialog.cpp" line="+76"/>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>No printer is available</source>
        <translation>Kein Drucker verfügbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print the Document to %1</source>
        <translation>Das Dokument in %1 drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print the Document on %1</source>
        <translation>Das Dokument auf %1 drucken</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pages %1-%2 of %3</source>
        <translation>Seiten %1-%2 von %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>View/Edit Printer Properties</source>
        <translation>Druckereigenschaften anzeigen oder bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Page Orientation</source>
        <translation>Seitenausrichtung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Number of Preview Pages Displayed</source>
        <translation>Anzahl der angezeigten Seiten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Zoom In - F8</source>
        <translation>Vergrößern - F8</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zoom Out - F7</source>
        <translation>Verkleinern - F7</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zoom Full - F6</source>
        <translation>Ganze Seiten - F6</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Page 1 of 1</source>
        <translation>Seite 1 von 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview Pages Currently Displayed</source>
        <translation>Angezeigte Seiten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>First Page - Alt+Home</source>
        <translation>Erste Seite - Alt+Pos1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous Page - Alt+PageUp</source>
        <translation>Vorherige Seite - Alt+Bild auf</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next Page - Alt+PageDn</source>
        <translation>Nächste Seite - Alt+Bild ab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Last Page - Alt+End</source>
        <translation>Letzte Seite - Alt+Ende</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/print/PrintPreviewDialogImp.cpp" line="+68"/>
        <source>Alt+P</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt+S</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>There is not enough system resource to correctly display all pages. Please reduce the number of pages to be shown.</source>
        <translation>Es sind nicht genügend Systemressourcen vorhanden, um alle Seiten richtig anzuzeigen. Bitte verringern Sie die Anzahl der angezeigten Seiten.</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::PropSheet</name>
    <message>
        <location filename="../src/propsheet/PropSheet.cpp" line="+86"/>
        <source>&amp;Category</source>
        <translation>&amp;Kategorie</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <location line="+274"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Object Properties</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::QueryDialog</name>
    <message>
        <location filename="../src/dialogs/QueryDialog.cpp" line="+27"/>
        <source>Top Text</source>
        <translation>Oberer Text</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Left Text</source>
        <translation>Linker Text</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Query</source>
        <translation>Abfrage</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::QueryListDialog</name>
    <message>
        <location filename="../src/dialogs/QueryListDialog.cpp" line="+31"/>
        <source>Top Text Label</source>
        <translation>Obere Textbeschriftung</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Query List</source>
        <translation>Auswahlliste</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::RecoveryDialog</name>
    <message>
        <location filename="../src/files/RecoveryDialog.cpp" line="+21"/>
        <source>Recover Documents - %1</source>
        <translation>Dokumente wiederherstellen - %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The program ended without saving these documents. Recovered documents open with the changes they had; save them to keep them.</source>
        <translation>Das Programm wurde beendet, ohne diese Dokumente zu speichern. Wiederhergestellte Dokumente öffnen sich mit ihren Änderungen; speichern Sie sie, um sie zu behalten.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>never saved</source>
        <translation>nie gespeichert</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::RecoveryManager</name>
    <message>
        <location filename="../src/files/RecoveryManager.cpp" line="+150"/>
        <source>Recovery copies cannot be written: %1</source>
        <translation>Wiederherstellungskopien können nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location filename="../src/files/RecoveryStore.cpp" line="+56"/>
        <location line="+9"/>
        <source>The recovery data cannot be read.</source>
        <translation>Die Wiederherstellungsdaten können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+165"/>
        <source>The recovery data is too large.</source>
        <translation>Die Wiederherstellungsdaten sind zu groß.</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+19"/>
        <source>The recovery record is damaged.</source>
        <translation>Der Wiederherstellungseintrag ist beschädigt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+35"/>
        <source>The recovery copy is missing or incomplete.</source>
        <translation>Die Wiederherstellungskopie fehlt oder ist unvollständig.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>This document cannot be restored here.</source>
        <translation>Dieses Dokument kann hier nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <location filename="../src/files/RecoveryWriter.cpp" line="+96"/>
        <source>The folder %1 cannot be created or made private.</source>
        <translation>Der Ordner %1 kann nicht angelegt oder nicht privat gemacht werden.</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::SaveModifiedFilesDialog</name>
    <message>
        <location filename="../src/dialogs/SaveModifiedFilesDialog.cpp" line="+27"/>
        <source>Save Modified Files</source>
        <translation>Geänderte Dateien speichern</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The following files have been modified.  To save all modified files, press OK. To save some of the modified files, uncheck the files you do not want to save, and press OK. To continue without saving any files, press Uncheck All and then press OK. Or click the Cancel button to cancel this operation.</source>
        <translation>Die folgenden Dateien wurden geändert.  Um alle geänderten Dateien zu speichern, klicken Sie auf „OK“. Um nur einige der geänderten Dateien zu speichern, entfernen Sie die Häkchen bei den Dateien, die Sie nicht speichern möchten, und klicken Sie auf „OK“. Um fortzufahren, ohne Dateien zu speichern, klicken Sie auf „Alle abwählen“ und dann auf „OK“. Oder klicken Sie auf „Abbrechen“, um diesen Vorgang abzubrechen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Check All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Uncheck All</source>
        <translation>Alle a&amp;bwählen</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::SelectController</name>
    <message>
        <location filename="../src/graphics/GestureDrag.cpp" line="+119"/>
        <source>Cancel Select</source>
        <translation>Auswahl abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Area</source>
        <translation>Bereich auswählen</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::SelectWindowDialog</name>
    <message>
        <location filename="../src/dialogs/SelectWindowDialog.cpp" line="+37"/>
        <source>Select Window</source>
        <translation>Fenster auswählen</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::ShortcutScheme</name>
    <message>
        <location filename="../src/app/ShortcutScheme.cpp" line="+200"/>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the file declares a document type, which a shortcut scheme never has.</source>
        <translation>Die Datei deklariert einen Dokumenttyp, den ein Tastenkürzelschema nie hat.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is not a shortcut scheme (its root element is &quot;%1&quot;).</source>
        <translation>Die Datei ist kein Tastenkürzelschema (ihr Wurzelelement ist „%1“).</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+9"/>
        <source>unexpected element &quot;%1&quot;.</source>
        <translation>Unerwartetes Element „%1“.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>a command has no usable name.</source>
        <translation>Ein Befehl hat keinen verwendbaren Namen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;%1&quot; of the command &quot;%2&quot; is not a key.</source>
        <translation>„%1“ des Befehls „%2“ ist keine Taste.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the file is not well-formed XML: %1</source>
        <translation>Die Datei ist kein wohlgeformtes XML: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file holds no shortcut scheme.</source>
        <translation>Die Datei enthält kein Tastenkürzelschema.</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The file %1 cannot be read: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 is larger than 1 MiB, more than any shortcut scheme.</source>
        <translation>Die Datei %1 ist größer als 1 MiB, größer als jedes Tastenkürzelschema.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file %1 was not imported. %2</source>
        <translation>Die Datei %1 wurde nicht importiert. %2</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::ShortcutsDialog</name>
    <message>
        <location filename="../src/app/ShortcutsDialog.cpp" line="+96"/>
        <source>Other Commands</source>
        <translation>Weitere Befehle</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Configure Shortcuts</source>
        <translation>Tastenkürzel einrichten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Filter by name, menu or key</source>
        <translation>Nach Name, Menü oder Taste filtern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alternate shortcut</source>
        <translation>Alternatives Tastenkürzel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Shortcut:</source>
        <translation>&amp;Tastenkürzel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Alternate:</source>
        <translation>A&amp;lternativ:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset &amp;All</source>
        <translation>&amp;Alle zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren ...</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>%1 is the key that text fields use to edit. Bound to &quot;%2&quot;, it no longer does that in this program&apos;s windows.

Use it anyway?</source>
        <translation>%1 ist die Taste, mit der Textfelder bearbeiten. An „%2“ gebunden, tut sie das in den Fenstern dieses Programms nicht mehr.

Trotzdem verwenden?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 already runs %2.

Take the key over? The other command loses it.</source>
        <translation>%1 führt bereits %2 aus.

Die Taste übernehmen? Der andere Befehl verliert sie.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Give every command its default shortcuts again?</source>
        <translation>Allen Befehlen wieder ihre Standardtastenkürzel geben?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Export Shortcuts</source>
        <translation>Tastenkürzel exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut schemes (*.xml)</source>
        <translation>Tastenkürzelschemata (*.xml)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The shortcuts were not exported.
%1</source>
        <translation>Die Tastenkürzel wurden nicht exportiert.
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import Shortcuts</source>
        <translation>Tastenkürzel importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut schemes (*.xml);;All files (*)</source>
        <translation>Tastenkürzelschemata (*.xml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The shortcuts were not imported; nothing changed.
%1</source>
        <translation>Die Tastenkürzel wurden nicht importiert; nichts wurde geändert.
%1</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::ShowChoice</name>
    <message>
        <location filename="../src/dialogs/ShowChoice.cpp" line="+22"/>
        <source>Don&apos;t Show</source>
        <comment>ShowChoiceValue</comment>
        <translation>Nicht anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show</source>
        <comment>ShowChoiceValue</comment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <comment>ShowChoiceValue</comment>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::SlideOutBar</name>
    <message>
        <location filename="../src/mainwindow/SlideOutBar.cpp" line="+609"/>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben verschieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move &amp;Left</source>
        <translation>Nach &amp;links verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move this button up in the tool bar</source>
        <translation>Diesen Knopf in der Werkzeugleiste nach oben verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move this button left in the tool bar</source>
        <translation>Diesen Knopf in der Werkzeugleiste nach links verschieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten verschieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move &amp;Right</source>
        <translation>Nach &amp;rechts verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move this button down in the tool bar</source>
        <translation>Diesen Knopf in der Werkzeugleiste nach unten verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move this button right in the tool bar</source>
        <translation>Diesen Knopf in der Werkzeugleiste nach rechts verschieben</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Move to &amp;Top Toolbar</source>
        <translation>In die o&amp;bere Werkzeugleiste verschieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move this button to the top tool bar</source>
        <translation>Diesen Knopf in die obere Werkzeugleiste verschieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move to &amp;Bottom Toolbar</source>
        <translation>In die un&amp;tere Werkzeugleiste verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move this button to the bottom tool bar</source>
        <translation>Diesen Knopf in die untere Werkzeugleiste verschieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move to L&amp;eft Toolbar</source>
        <translation>In die l&amp;inke Werkzeugleiste verschieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move this button to the left tool bar</source>
        <translation>Diesen Knopf in die linke Werkzeugleiste verschieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move to R&amp;ight Toolbar</source>
        <translation>In die r&amp;echte Werkzeugleiste verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move this button to the right tool bar</source>
        <translation>Diesen Knopf in die rechte Werkzeugleiste verschieben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Restore &amp;All Tabs</source>
        <translation>&amp;Alle Reiter wiederherstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore all tabs to their normal docked state</source>
        <translation>Alle Reiter wieder normal andocken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Click Mode</source>
        <translation>&amp;Klickmodus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use a mouse click to open and close the tabs on this tool bar</source>
        <translation>Die Reiter dieser Werkzeugleiste per Mausklick öffnen und schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Park the cursor over the buttons in this tool bar to open the related tabs</source>
        <translation>Den Mauszeiger über den Knöpfen dieser Werkzeugleiste ruhen lassen, um die zugehörigen Reiter zu öffnen</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::SplashScreen</name>
    <message>
        <location filename="../src/app/SplashScreen.cpp" line="+117"/>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Release Version: %1</source>
        <translation>Release-Version: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application Version: %1</source>
        <translation>Anwendungsversion: %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>loading %1...</source>
        <translation>%1 wird geladen ...</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::ToolBarListMenu</name>
    <message>
        <location filename="../src/mainwindow/WindowListMenus.cpp" line="-224"/>
        <source>&amp;Toolbars</source>
        <translation>&amp;Werkzeugleisten</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::ViewHighlightAction</name>
    <message>
        <location filename="../src/actions/StandardActionTable.cpp" line="+259"/>
        <source>&amp;Highlight</source>
        <translation>&amp;Hervorheben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highlight</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Highlight the selected objects with the highlight color</source>
        <translation>Die ausgewählten Objekte in der Hervorhebungsfarbe hervorheben</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::WindowMoreWindowsAction</name>
    <message>
        <location line="+101"/>
        <source>&amp;More Windows</source>
        <translation>&amp;Weitere Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More Windows</source>
        <translation>Weitere Fenster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show all windows in a dialog</source>
        <translation>Alle Fenster in einem Dialog anzeigen</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::ZoomController</name>
    <message>
        <location filename="../src/graphics/GestureDrag.cpp" line="-13"/>
        <source>Cancel Zoom</source>
        <translation>Zoomen abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom Out %1%</source>
        <translation>Verkleinern %1 %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom In %1%</source>
        <translation>Vergrößern %1 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom Area</source>
        <translation>Bereich vergrößern</translation>
    </message>
</context>
<context>
    <name>QAction</name>
    <message>
        <location filename="../src/actions/StandardActionTable.cpp" line="-335"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a new file</source>
        <translation>Eine neue Datei erstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open an existing file</source>
        <translation>Eine vorhandene Datei öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+242"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close the active file</source>
        <translation>Die aktive Datei schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the active file</source>
        <translation>Die aktive Datei speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As...</source>
        <translation>Speichern unter ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the active file with a new name</source>
        <translation>Die aktive Datei unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Al&amp;l</source>
        <translation>A&amp;lles speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save All</source>
        <translation>Alles speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save all the files that need saving</source>
        <translation>Alle Dateien mit ungespeicherten Änderungen speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the current file</source>
        <translation>Die aktuelle Datei drucken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview the printing of the current file</source>
        <translation>Eine Druckvorschau der aktuellen Datei anzeigen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open this file</source>
        <translation>Diese Datei öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export to CS&amp;V</source>
        <translation>Als CSV e&amp;xportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export the data to a CSV file</source>
        <translation>Die Daten in eine CSV-Datei exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit the application</source>
        <translation>Die Anwendung beenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Close the floated window</source>
        <translation>Das abgedockte Fenster schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo the last action</source>
        <translation>Die letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo the previously undone action</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederherstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut the selection and put it on the clipboard</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the selection and put it on the clipboard</source>
        <translation>Die Auswahl in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert clipboard contents</source>
        <translation>Den Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selection</source>
        <translation>Die Auswahl löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select &amp;All</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select everything in the active file</source>
        <translation>Alles in der aktiven Datei auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>U&amp;nselect All</source>
        <translation>Auswahl au&amp;fheben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unselect everything in the active file</source>
        <translation>Die gesamte Auswahl in der aktiven Datei aufheben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find the specified text or object</source>
        <translation>Den angegebenen Text oder das angegebene Objekt suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find Ne&amp;xt</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find the next matching text or object</source>
        <translation>Den nächsten passenden Text oder das nächste passende Objekt suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find P&amp;revious</source>
        <translation>&amp;Vorheriges suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Previous</source>
        <translation>Vorheriges suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift+F3</source>
        <translation>Shift+F3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find the previous matching text or object</source>
        <translation>Den vorherigen passenden Text oder das vorherige passende Objekt suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find &amp;&amp; Rep&amp;lace...</source>
        <translation>Suchen und erset&amp;zen ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find and Replace</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find and replace the matching text or object</source>
        <translation>Passenden Text oder passende Objekte suchen und ersetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pr&amp;eferences...</source>
        <translation>E&amp;instellungen ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program Preferences</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View and edit properties of this program</source>
        <translation>Die Einstellungen dieses Programms anzeigen und bearbeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>O&amp;bject Properties</source>
        <translation>O&amp;bjekteigenschaften</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object Properties</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt+Enter</source>
        <translation>Alt+Enter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View and edit the properties of the objects in the selection</source>
        <translation>Die Eigenschaften der ausgewählten Objekte anzeigen und bearbeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Advanced &amp;Search...</source>
        <translation>Erweiterte Su&amp;che ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced Search</source>
        <translation>Erweiterte Suche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the search dialog to find objects based on their property values</source>
        <translation>Den Suchdialog öffnen, um Objekte anhand ihrer Eigenschaftswerte zu finden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Window Tabs</source>
        <translation>&amp;Fensterreiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window Tabs</source>
        <translation>Fensterreiter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show or hide the window tabs</source>
        <translation>Die Fensterreiter ein- oder ausblenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>L&amp;arge Icons</source>
        <translation>&amp;Große Symbole</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show large or small toolbar buttons</source>
        <translation>Große oder kleine Werkzeugleistenknöpfe anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show &amp;Related Tabs</source>
        <translation>&amp;Zugehörige Reiter anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show related tabs in docked windows for active view</source>
        <translation>Zugehörige Reiter der aktiven Ansicht in angedockten Fenstern anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore &amp;Default Layout</source>
        <translation>Standard&amp;layout wiederherstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Default Layout</source>
        <translation>Standardlayout wiederherstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore views to their intial layout</source>
        <translation>Die Ansichten auf ihr ursprüngliches Layout zurücksetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>R&amp;efresh</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redraw All Windows</source>
        <translation>Alle Fenster neu zeichnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redraw all the windows</source>
        <translation>Alle Fenster neu zeichnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To &amp;Full View</source>
        <translation>&amp;Gesamtansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to Full View</source>
        <translation>Gesamtansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set view such that the entire contents is visible</source>
        <translation>Die Ansicht so einstellen, dass der gesamte Inhalt sichtbar ist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in such that objects become larger</source>
        <translation>Hineinzoomen, sodass Objekte größer dargestellt werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out such that objects become smaller</source>
        <translation>Herauszoomen, sodass Objekte kleiner dargestellt werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To &amp;Box</source>
        <translation>Auf &amp;Rechteck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to Box</source>
        <translation>Auf Rechteck zoomen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Define a box for zooming</source>
        <translation>Ein Rechteck aufziehen, auf das gezoomt wird</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To &amp;Selected</source>
        <translation>Auf &amp;Auswahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to Selected</source>
        <translation>Auf Auswahl zoomen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to view all selected objects</source>
        <translation>So zoomen, dass alle ausgewählten Objekte sichtbar sind</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Unhighlight</source>
        <translation>Hervorhebung a&amp;ufheben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unhighlight</source>
        <translation>Hervorhebung aufheben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the selected objects from the set of highlighted objects</source>
        <translation>Die ausgewählten Objekte aus den hervorgehobenen Objekten entfernen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unhighlight &amp;All</source>
        <translation>&amp;Alle Hervorhebungen aufheben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unhighlight All</source>
        <translation>Alle Hervorhebungen aufheben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unhighlight everything in the active file</source>
        <translation>Alle Hervorhebungen in der aktiven Datei aufheben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New &amp;Window</source>
        <translation>Neues &amp;Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open another window for the active file</source>
        <translation>Ein weiteres Fenster für die aktive Datei öffnen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+F4</source>
        <translation>Ctrl+F4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the active window</source>
        <translation>Das aktive Fenster schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close &amp;All</source>
        <translation>A&amp;lle schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close All Windows</source>
        <translation>Alle Fenster schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close all windows</source>
        <translation>Alle Fenster schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close &amp;Others</source>
        <translation>Andere &amp;schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close Other Windows</source>
        <translation>Andere Fenster schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close all windows except the active window</source>
        <translation>Alle Fenster außer dem aktiven schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Next</source>
        <translation>&amp;Nächstes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Window</source>
        <translation>Nächstes Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate the next window</source>
        <translation>Das nächste Fenster aktivieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriges</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous Window</source>
        <translation>Vorheriges Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift+Ctrl+Tab</source>
        <translation>Shift+Ctrl+Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate the previous window</source>
        <translation>Das vorherige Fenster aktivieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Maximize</source>
        <translation>Ma&amp;ximieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximize Windows</source>
        <translation>Fenster maximieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+F10</source>
        <translation>Ctrl+F10</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximize all windows</source>
        <translation>Alle Fenster maximieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimi&amp;ze All</source>
        <translation>Alle &amp;minimieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize All Windows</source>
        <translation>Alle Fenster minimieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimize all windows</source>
        <translation>Alle Fenster minimieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ca&amp;scade</source>
        <translation>Überla&amp;ppend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cascade Windows</source>
        <translation>Fenster überlappend anordnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrange windows so they overlap</source>
        <translation>Die Fenster so anordnen, dass sie sich überlappen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Tile</source>
        <translation>&amp;Kacheln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tile Windows</source>
        <translation>Fenster kacheln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrange the windows as non-overlapping tiles</source>
        <translation>Die Fenster als nicht überlappende Kacheln anordnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tile &amp;Horizontally</source>
        <translation>&amp;Untereinander</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tile Windows Horizontally</source>
        <translation>Fenster untereinander anordnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrange the windows as horizontal non-overlapping tiles</source>
        <translation>Die Fenster als nicht überlappende Zeilen untereinander anordnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tile &amp;Vertically</source>
        <translation>Ne&amp;beneinander</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tile Windows Vertically</source>
        <translation>Fenster nebeneinander anordnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrange the windows as vertical non-overlapping tiles</source>
        <translation>Die Fenster als nicht überlappende Spalten nebeneinander anordnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Float</source>
        <translation>&amp;Abdocken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Float Window</source>
        <translation>Fenster abdocken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Float the active window</source>
        <translation>Das aktive Fenster abdocken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Doc&amp;k</source>
        <translation>An&amp;docken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dock Window</source>
        <translation>Fenster andocken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dock the active window</source>
        <translation>Das aktive Fenster andocken</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Make this window the active window</source>
        <translation>Dieses Fenster zum aktiven Fenster machen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Clone</source>
        <translation>Kl&amp;onen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Copy of Current Workspace</source>
        <translation>Neue Kopie des aktuellen Arbeitsbereichs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open another top level window like this one</source>
        <translation>Ein weiteres Hauptfenster wie dieses öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Export Layout...</source>
        <translation>Layout &amp;exportieren ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Layout</source>
        <translation>Layout exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export the layout of this top level window to a file</source>
        <translation>Das Layout dieses Hauptfensters in eine Datei exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import Layout...</source>
        <translation>Layout &amp;importieren ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Layout</source>
        <translation>Layout importieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import the layout of this top level window from a file</source>
        <translation>Das Layout dieses Hauptfensters aus einer Datei importieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loa&amp;d Default Layout</source>
        <translation>S&amp;tandardlayout laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Default Layout</source>
        <translation>Standardlayout laden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset the layout of this top level window to the default</source>
        <translation>Das Layout dieses Hauptfensters auf den Standard zurücksetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display help contents</source>
        <translation>Den Inhalt der Hilfe anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Software &amp;Manuals</source>
        <translation>Software-Ha&amp;ndbücher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software Manuals</source>
        <translation>Software-Handbücher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens Quarva Software manuals collection</source>
        <translation>Öffnet die Sammlung der Quarva-Software-Handbücher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Search Software Manuals...</source>
        <translation>Software-Handbücher d&amp;urchsuchen ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search Software Manuals</source>
        <translation>Software-Handbücher durchsuchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens a search dialog for the Quarva Software manuals collection</source>
        <translation>Öffnet einen Suchdialog für die Sammlung der Quarva-Software-Handbücher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;What&apos;s This?</source>
        <translation>&amp;Was ist das?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What&apos;s This?</source>
        <translation>Was ist das?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation>Hilfe zu angeklickten Knöpfen, Menüs und Fenstern anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display program information and copyright</source>
        <translation>Programminformationen und Urheberrecht anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quarva on the &amp;Web</source>
        <translation>Quarva im W&amp;eb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarva on the Web</source>
        <translation>Quarva im Web</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the Quarva home page in the web browser</source>
        <translation>Die Quarva-Homepage im Webbrowser öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Product Page</source>
        <translation>&amp;Produktseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Page</source>
        <translation>Produktseite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open this product&apos;s page on the Quarva web site</source>
        <translation>Die Seite dieses Produkts auf der Quarva-Website öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Release Notes</source>
        <translation>&amp;Versionshinweise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the release notes of this version on the Quarva web site</source>
        <translation>Die Versionshinweise zu dieser Version auf der Quarva-Website öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Knowledge Base</source>
        <translation>Wissensdatenban&amp;k</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Knowledge Base</source>
        <translation>Wissensdatenbank</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search the Quarva knowledge base for answers to technical questions</source>
        <translation>Die Quarva-Wissensdatenbank nach Antworten auf technische Fragen durchsuchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Technical &amp;Support</source>
        <translation>Technischer &amp;Support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the Quarva technical support page</source>
        <translation>Die Seite des technischen Supports von Quarva öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Submit a Support &amp;Request...</source>
        <translation>Support-&amp;Anfrage senden ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Submit a Support Request</source>
        <translation>Support-Anfrage senden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send a request to Quarva technical support</source>
        <translation>Eine Anfrage an den technischen Support von Quarva senden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Tutorials</source>
        <translation>&amp;Tutorials</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tutorials</source>
        <translation>Tutorials</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the Quarva tutorials and examples</source>
        <translation>Die Quarva-Tutorials und -Beispiele öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>T&amp;raining</source>
        <translation>Schulun&amp;gen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Training</source>
        <translation>Schulungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the Quarva training courses page</source>
        <translation>Die Seite mit den Quarva-Schulungen öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User &amp;Forum</source>
        <translation>Benutzer&amp;forum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Forum</source>
        <translation>Benutzerforum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the Quarva user forum</source>
        <translation>Das Quarva-Benutzerforum öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Downloads</source>
        <translation>&amp;Downloads</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the Quarva downloads page for updates and service packs</source>
        <translation>Die Quarva-Downloadseite für Updates und Service Packs öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Licensing</source>
        <translation>&amp;Lizenzierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Licensing</source>
        <translation>Lizenzierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the Quarva licensing page</source>
        <translation>Die Lizenzierungsseite von Quarva öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Contact Quarva</source>
        <translation>Quarva k&amp;ontaktieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact Quarva</source>
        <translation>Quarva kontaktieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the Quarva contact page</source>
        <translation>Die Kontaktseite von Quarva öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Getting Started Guide</source>
        <translation>Erste Sch&amp;ritte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Getting Started Guide</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the installed Getting Started guide</source>
        <translation>Die installierte Anleitung „Erste Schritte“ öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>System &amp;Information...</source>
        <translation>System&amp;informationen ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show information about this computer for technical support</source>
        <translation>Informationen über diesen Computer für den technischen Support anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Configure &amp;Shortcuts...</source>
        <translation>&amp;Tastenkürzel einrichten ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Shortcuts</source>
        <translation>Tastenkürzel einrichten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change the keys that run commands</source>
        <translation>Die Tasten ändern, die Befehle ausführen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Command &amp;Palette...</source>
        <translation>Befehls&amp;palette ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Command Palette</source>
        <translation>Befehlspalette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find a command by its name and run it</source>
        <translation>Einen Befehl über seinen Namen finden und ausführen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find in Files</source>
        <translation>In Dateien suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Text in Files</source>
        <translation>Text in Dateien suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find a text pattern in files</source>
        <translation>Ein Textmuster in Dateien suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Next Result</source>
        <translation>Nächstes Ergebnis anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Find in Files Result</source>
        <translation>Nächstes Ergebnis der Suche in Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+F8</source>
        <translation>Ctrl+F8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the next find in files result</source>
        <translation>Das nächste Ergebnis der Suche in Dateien anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Previous Result</source>
        <translation>Vorheriges Ergebnis anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous Find in Files Result</source>
        <translation>Vorheriges Ergebnis der Suche in Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Shift+F8</source>
        <translation>Ctrl+Shift+F8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the previous find in files result</source>
        <translation>Das vorherige Ergebnis der Suche in Dateien anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Find in Files Job</source>
        <translation>Suche in Dateien anhalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop current find in files job</source>
        <translation>Die laufende Suche in Dateien anhalten</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <location filename="../src/actions/StandardMenus.cpp" line="+28"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W&amp;orkspace</source>
        <translation>A&amp;rbeitsbereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/dialogs/SaveFileNameWithoutSpace.cpp" line="+22"/>
        <source>&apos;%1&apos; contains illegal space character(s). Please rename the file without using space characters.</source>
        <translation>„%1“ enthält unzulässige Leerzeichen. Bitte benennen Sie die Datei so um, dass sie keine Leerzeichen enthält.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Illegal File Name</source>
        <translation>Unzulässiger Dateiname</translation>
    </message>
</context>
</TS>
