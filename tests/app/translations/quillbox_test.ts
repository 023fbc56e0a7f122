<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CopyFolderController</name>
    <message>
        <source>A file with the name &apos;%1&apos; already exists.</source>
        <translation>Eine Datei namens &apos;%1&apos; gibt es schon.</translation>
    </message>
</context>
<context>
    <name>CopyFolder</name>
    <message>
        <source>Replace the existing item</source>
        <translation>Das Vorhandene ersetzen</translation>
    </message>
</context>
<context>
    <name>ClientProtocol</name>
    <message>
        <source>%s - too large to download: %s, %s</source>
        <translation>Zu groß zum Herunterladen (%2$s; %3$s): %1$s</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Couldn&apos;t open %s</source>
        <translation>Öffnen nicht möglich: %s</translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message>
        <source>Downloaded %llu of %s, %s, to %s</source>
        <translation>%llu von %s heruntergeladen, %s, nach %s</translation>
    </message>
    <message>
        <source>%llu files</source>
        <translation>%llu Dateien</translation>
    </message>
    <message>
        <source>%zu skipped</source>
        <translation>%zu übersprungen</translation>
    </message>
</context>
</TS>
