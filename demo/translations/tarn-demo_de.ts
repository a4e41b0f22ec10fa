<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DemoPlugin</name>
    <message>
        <location filename="../plugin/DemoPlugin.cpp" line="+14"/>
        <source>Sample Plug-in</source>
        <translation>Beispiel-Plug-in</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This tool window comes from the demo&apos;s sample plug-in.</source>
        <translation>Dieses Werkzeugfenster stammt aus dem Beispiel-Plug-in der Demo.</translation>
    </message>
</context>
<context>
    <name>DemoWindow</name>
    <message>
        <location filename="../DemoWindow.cpp" line="+12"/>
        <source>Tarn Demo</source>
        <translation>Tarn Demo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Welcome to the Tarn demo host.

Tools &gt; Load Delayed Plug-ins reads this program&apos;s host configuration and loads the sample plug-in, which adds a tool window.
</source>
        <translation>Willkommen im Tarn-Demoprogramm.

Extras &gt; Verzögerte Plug-ins laden liest die Host-Konfiguration dieses Programms und lädt das Beispiel-Plug-in, das ein Werkzeugfenster hinzufügt.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Delayed Plug-ins</source>
        <translation>Verzögerte Plug-ins laden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loaded plug-in %1</source>
        <translation>Plug-in %1 geladen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
</TS>
