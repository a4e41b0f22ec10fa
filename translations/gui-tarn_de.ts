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
        <location filename="../src/app/ApplicationBaseImp.cpp" line="+61"/>
        <source>A Quarva Application has encountered an unexpected error. It is recommended that you save any unsaved work in the event that this condition persists. For further assistance, please consult the Answers Database and other online resources at %1.</source>
        <translation>In einer Quarva-Anwendung ist ein unerwarteter Fehler aufgetreten. Speichern Sie am besten alle ungesicherten Arbeiten, falls der Fehler erneut auftritt. Weitere Hilfe finden Sie in der Answers-Datenbank und in anderen Online-Quellen unter %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Quarva Application has encountered an unexpected error and will now terminate. For further assistance, please consult the Answers Database and other online resources at %1.</source>
        <translation>In einer Quarva-Anwendung ist ein unerwarteter Fehler aufgetreten; sie wird jetzt beendet. Weitere Hilfe finden Sie in der Answers-Datenbank und in anderen Online-Quellen unter %1.</translation>
    </message>
    <message>
        <location filename="../src/app/ApplicationBase.cpp" line="+48"/>
        <source>This application has performed an illegal operation
and must be shut down.</source>
        <translation>Diese Anwendung hat eine unzulässige Operation ausgeführt
und muss beendet werden.</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>Failed to create a printer.
</source>
        <translation>Der Drucker konnte nicht eingerichtet werden.
</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::CentralTabBar</name>
    <message>
        <location filename="../src/mainwindow/CentralTabBar.cpp" line="+442"/>
        <source>Close Tab</source>
        <translation>Reiter schließen</translation>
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
    <name>Gui::Tarn::MainWindowBase</name>
    <message>
        <location filename="../src/mainwindow/MainWindowBase.cpp" line="+531"/>
        <source>&lt;qt&gt;Do you really want to exit the application?</source>
        <translation>&lt;qt&gt;Möchten Sie die Anwendung wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::ModifiedFileData</name>
    <message>
        <location filename="../src/files/FileRecords.cpp" line="+67"/>
        <source>Do you want to save the changes you made to:
&apos;%1&apos;?</source>
        <translation>Möchten Sie die Änderungen an
„%1“ speichern?</translation>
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
    <name>Gui::Tarn::SplashScreen</name>
    <message>
        <location filename="../src/app/SplashScreen.cpp" line="+16"/>
        <source>loading </source>
        <translation>Lade </translation>
    </message>
</context>
<context>
    <name>Gui::Tarn::ViewHighlightAction</name>
    <message>
        <location filename="../src/actions/StandardActionTable.cpp" line="+215"/>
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
        <location filename="../src/actions/StandardActionTable.cpp" line="-193"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close the active file</source>
        <translation>Die aktive Datei schließen</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+5"/>
        <source>Open this file</source>
        <translation>Diese Datei öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <location line="+2"/>
        <source>L&amp;arge Icons</source>
        <translation>&amp;Große Symbole</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show large or small toolbar buttons</source>
        <translation>Große oder kleine Werkzeugleistenknöpfe anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;Related Tabs</source>
        <translation>&amp;Zugehörige Reiter anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show related tabs in docked windows for active view</source>
        <translation>Zugehörige Reiter der aktiven Ansicht in angedockten Fenstern anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+7"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
        <source>&amp;Close	Ctrl+F4</source>
        <translation>S&amp;chließen	Ctrl+F4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close the active window</source>
        <translation>Das aktive Fenster schließen</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+5"/>
        <source>Make this window the active window</source>
        <translation>Dieses Fenster zum aktiven Fenster machen</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
        <location line="+2"/>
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
</TS>
