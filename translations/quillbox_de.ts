<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <location filename="../src/app/dialogs/About.ui" line="+6"/>
        <source>About Quillbox</source>
        <translation>Über Quillbox</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quillbox icon</source>
        <translation>Quillbox-Symbol</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quillbox</source>
        <translation>Quillbox</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Browses and transfers files on a handheld device over the local network.</source>
        <translation>Durchsucht Dateien auf einem Handgerät über das lokale Netzwerk und überträgt sie.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copyright © 2026 the Quillbox developers.
Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Copyright © 2026 die Quillbox-Entwickler.
Freie Software unter der GNU General Public License, Version 3 oder jeder späteren Version (GPL-3.0-or-later). Sie wird OHNE JEGLICHE GEWÄHRLEISTUNG bereitgestellt.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>quillbox-device, shipped beside it, is a substitute device: it serves a folder of this computer as a handheld device would, to try Quillbox without one.</source>
        <translation>Das mitgelieferte quillbox-device ist ein Ersatzgerät: Es stellt einen Ordner dieses Computers so bereit, wie es ein Handgerät tun würde, damit sich Quillbox auch ohne ein solches ausprobieren lässt.</translation>
    </message>
</context>
<context>
    <name>AboutController</name>
    <message>
        <location filename="../src/app/dialogs/AboutController.cpp" line="+11"/>
        <source>Quillbox %1</source>
        <translation>Quillbox %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close this window (Esc)</source>
        <translation>Dieses Fenster schließen (Esc)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message>
        <location filename="../src/engine/BatchReport.cpp" line="+21"/>
        <source>%zu skipped</source>
        <translation>%zu übersprungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%zu refused</source>
        <translation>%zu abgelehnt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%zu renamed</source>
        <translation>%zu umbenannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%zu converted</source>
        <translation>%zu umgewandelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%zu failed</source>
        <translation>%zu fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%zu not as listed</source>
        <translation>%zu nicht wie aufgeführt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%zu not confirmed</source>
        <translation>%zu nicht bestätigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%zu not reached</source>
        <translation>%zu nicht erreicht</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%llu file</source>
        <translation>%llu Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%llu files</source>
        <translation>%llu Dateien</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>saved as %s</source>
        <translation>gespeichert als %s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sent as %s</source>
        <translation>gesendet als %s</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>not confirmed: %s</source>
        <translation>nicht bestätigt: %s</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>not reached, the batch had ended</source>
        <translation>nicht erreicht, der Vorgang war schon beendet</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Downloaded %s, %s, to %s</source>
        <translation>%s heruntergeladen, %s, nach %s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uploaded %s, %s, to %s</source>
        <translation>%s hochgeladen, %s, nach %s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloaded %llu of %s, %s, to %s</source>
        <translation>%llu von %s heruntergeladen, %s, nach %s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uploaded %llu of %s, %s, to %s</source>
        <translation>%llu von %s hochgeladen, %s, nach %s</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Download cancelled; no file was fetched</source>
        <translation>Herunterladen abgebrochen; keine Datei wurde geholt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload cancelled; no file was sent</source>
        <translation>Hochladen abgebrochen; keine Datei wurde gesendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import cancelled; no file was fetched</source>
        <translation>Importieren abgebrochen; keine Datei wurde geholt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download cancelled; fetched %llu of %s</source>
        <translation>Herunterladen abgebrochen; %llu von %s geholt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload cancelled; sent %llu of %s, not checked on the device</source>
        <translation>Hochladen abgebrochen; %llu von %s gesendet, auf dem Gerät nicht geprüft</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import cancelled; fetched %llu of %s</source>
        <translation>Importieren abgebrochen; %llu von %s geholt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download failed</source>
        <translation>Herunterladen fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upload failed</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Download finished</source>
        <translation>Herunterladen abgeschlossen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upload finished</source>
        <translation>Hochladen abgeschlossen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import failed</source>
        <translation>Importieren fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import finished</source>
        <translation>Importieren abgeschlossen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>File %llu of %llu, %s of %s</source>
        <translation>Datei %llu von %llu, %s von %s</translation>
    </message>
</context>
<context>
    <name>BatchSummaryView</name>
    <message>
        <location filename="../src/app/dialogs/BatchSummary.ui" line="+30"/>
        <source>Each item of the operation, and what became of it</source>
        <translation>Jedes Element des Vorgangs und was daraus wurde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Items</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close this window (Esc)</source>
        <translation>Dieses Fenster schließen (Esc)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../src/cli/CliArguments.cpp" line="+210"/>
        <source>--host takes an IPv4 address and an optional port, not &quot;%s&quot;</source>
        <translation>--host erwartet eine IPv4-Adresse und optional einen Port, nicht „%s“</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--device takes a device&apos;s name</source>
        <translation>--device erwartet den Namen eines Geräts</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--library takes a local folder</source>
        <translation>--library erwartet einen lokalen Ordner</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--wait takes a number of seconds above 0 and at most 600, not &quot;%s&quot;</source>
        <translation>--wait erwartet eine Anzahl Sekunden über 0 und höchstens 600, nicht „%s“</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--existing takes ask, skip, skip-identical, replace or rename, not &quot;%s&quot;</source>
        <translation>--existing erwartet ask, skip, skip-identical, replace oder rename, nicht „%s“</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>unknown option &quot;%s&quot;</source>
        <translation>unbekannte Option „%s“</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%s needs a value</source>
        <translation>%s braucht einen Wert</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%s is not an option of %s</source>
        <translation>%s ist keine Option von %s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>give --host or --device, not both</source>
        <translation>--host oder --device angeben, nicht beides</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%s needs more arguments</source>
        <translation>%s braucht weitere Argumente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>too many arguments for %s</source>
        <translation>zu viele Argumente für %s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%s takes no arguments</source>
        <translation>%s nimmt keine Argumente</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown command &quot;%s&quot;</source>
        <translation>unbekannter Befehl „%s“</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Usage: quillbox-cli [OPTION...] COMMAND [ARG...]
Transfers files to and from a handheld device&apos;s file server.

Commands:
  devices                     devices heard on the discovery group
  ls [-l] [-R] [PATH]         list a device folder (default /)
  du PATH                     tree size and file count of a device folder
  get [-r] PATH... LOCAL_FOLDER    download files (folders need -r)
  put [-r] LOCAL... DEVICE_FOLDER  upload files (folders need -r); audio is
                              converted to 16-bit WAV
  rm [-r] PATH...             delete device files (folders need -r)
  mkdir PATH                  create one device folder
  mv PATH NEW_NAME            rename one device entry inside its folder
  import [FOLDER...]          fetch every recording not imported before into
                              the library (the whole device unless folders
                              are given)

Device choice (every command but devices):
  --host ADDRESS[:PORT]       IPv4 address, port 10240 unless given
  --device NAME               the device of that name found by discovery
  (neither)                   the last device the window used
  --wait SECONDS              discovery time for devices and --device (3)

Transfer options:
  --existing ask|skip|skip-identical|replace|rename
                              what to do with an item that exists already
                              (ask is the default on a terminal; elsewhere such
                              an item is refused)
  --dry-run                   list what would be done, change nothing

Import options:
  --library DIR               the library folder (default: the one the window
                              chose, else Quillbox in the music folder)
  --again-deleted             fetch again what was deleted from the library
  --remove-verified           then remove from the device each file read twice
                              and matching its library copy; only after an
                              import without failures

Output options:
  --json                      one JSON object a line on standard output
  --quiet                     nothing on standard output but listings
  --progress                  the progress line even off a terminal
  -h, --help                  this text
  -V, --version               the program&apos;s version

Exit codes: 0 all done, 1 usage error, 2 no device reached or the connection
lost before anything was done, 3 some items failed or were refused,
130 interrupted.
</source>
        <translation>Aufruf: quillbox-cli [OPTION...] COMMAND [ARG...]
Überträgt Dateien zum und vom Dateiserver eines Handgeräts.

Befehle:
  devices                     die in der Suchgruppe gehörten Geräte
  ls [-l] [-R] [PATH]         einen Geräteordner auflisten (Standard /)
  du PATH                     Baumgröße und Dateianzahl eines Geräteordners
  get [-r] PATH... LOCAL_FOLDER    Dateien herunterladen (Ordner brauchen -r)
  put [-r] LOCAL... DEVICE_FOLDER  Dateien hochladen (Ordner brauchen -r);
                              Audio wird in 16-Bit-WAV umgewandelt
  rm [-r] PATH...             Gerätedateien löschen (Ordner brauchen -r)
  mkdir PATH                  einen Geräteordner erstellen
  mv PATH NEW_NAME            einen Geräteeintrag in seinem Ordner umbenennen
  import [FOLDER...]          jede noch nicht importierte Aufnahme in die
                              Bibliothek holen (das ganze Gerät, außer es
                              sind Ordner angegeben)

Geräteauswahl (für jeden Befehl außer devices):
  --host ADDRESS[:PORT]       IPv4-Adresse, ohne Angabe Port 10240
  --device NAME               das bei der Suche gefundene Gerät dieses Namens
  (keines von beiden)         das zuletzt vom Fenster verwendete Gerät
  --wait SECONDS              Suchdauer für devices und --device (3)

Übertragungsoptionen:
  --existing ask|skip|skip-identical|replace|rename
                              was mit einem schon vorhandenen Objekt geschieht
                              (ask ist an einem Terminal der Standard; sonst
                              wird ein solches Objekt abgelehnt)
  --dry-run                   aufführen, was getan würde, nichts ändern

Importoptionen:
  --library DIR               der Bibliotheksordner (Standard: der vom Fenster
                              gewählte, sonst Quillbox im Musikordner)
  --again-deleted             das aus der Bibliothek Gelöschte erneut holen
  --remove-verified           danach jede Datei vom Gerät entfernen, die
                              zweimal gelesen wurde und mit ihrer Kopie in der
                              Bibliothek übereinstimmt; nur nach einem Import
                              ohne Fehlschläge

Ausgabeoptionen:
  --json                      ein JSON-Objekt pro Zeile auf der Standardausgabe
  --quiet                     auf der Standardausgabe nur Auflistungen
  --progress                  die Fortschrittszeile auch ohne Terminal
  -h, --help                  dieser Text
  -V, --version               die Version des Programms

Exit-Status: 0 alles erledigt, 1 Aufruffehler, 2 kein Gerät erreicht oder die
Verbindung verloren, bevor etwas getan war, 3 einige Objekte fehlgeschlagen
oder abgelehnt, 130 unterbrochen.
</translation>
    </message>
    <message>
        <location filename="../src/cli/CliDevices.cpp" line="+44"/>
        <source>no device was heard on the network within %g seconds</source>
        <translation>kein Gerät hat sich innerhalb von %g Sekunden im Netzwerk gemeldet</translation>
    </message>
    <message>
        <location filename="../src/cli/CliPrompt.cpp" line="+47"/>
        <source>The folder &apos;%s&apos; exists already; its files of the same names will be replaced.</source>
        <translation>Der Ordner „%s“ existiert bereits; seine Dateien gleichen Namens werden ersetzt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%s&apos;%s exists already in %s.</source>
        <translation>„%s“%s existiert bereits in %s.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%s&apos;%s in %s would be replaced.</source>
        <translation>„%s“%s in %s würde ersetzt werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The new one%s.</source>
        <translation>Die neue Datei%s.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is sent as a converted copy.</source>
        <translation>Sie wird als umgewandelte Kopie gesendet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Replace it? [y]es, [n]o, [a]ll, [k]eep all, [s]kip identical ones, [q]uit: </source>
        <translation>Ersetzen? [y] ja, [n] nein, [a] alle ersetzen, [k] keine ersetzen, [s] gleiche überspringen, [q] abbrechen: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace it? [y]es, [n]o, [a]ll, [k]eep all, [q]uit: </source>
        <translation>Ersetzen? [y] ja, [n] nein, [a] alle ersetzen, [k] keine ersetzen, [q] abbrechen: </translation>
    </message>
    <message>
        <location filename="../src/cli/CliQuestions.cpp" line="+51"/>
        <source>exists already; --existing not given</source>
        <translation>existiert bereits; --existing nicht angegeben</translation>
    </message>
    <message>
        <location filename="../src/cli/CliSession.cpp" line="+13"/>
        <source>no device given: name one with --host or --device (the window has not connected to one yet)</source>
        <translation>kein Gerät angegeben: Nennen Sie eines mit --host oder --device (das Fenster war noch mit keinem verbunden)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no device called &quot;%s&quot; was heard on the network within %s seconds</source>
        <translation>kein Gerät namens „%s“ hat sich innerhalb von %s Sekunden im Netzwerk gemeldet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <location filename="../src/cli/CliTransfer.cpp" line="+27"/>
        <source>%s - a folder; give -r to transfer it with all it holds</source>
        <translation>%s - ein Ordner; geben Sie -r an, um ihn mit seinem ganzen Inhalt zu übertragen</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="+48"/>
        <source>Try &apos;quillbox-cli --help&apos; for the commands and options.
</source>
        <translation>„quillbox-cli --help“ zeigt die Befehle und Optionen.
</translation>
    </message>
    <message>
        <location filename="../src/cli/CliImport.cpp" line="+28"/>
        <source>the import records cannot be opened: %s</source>
        <translation>die Importaufzeichnungen können nicht geöffnet werden: %s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the program&apos;s data folder cannot be made</source>
        <translation>der Datenordner des Programms kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>ClientProtocol</name>
    <message>
        <location filename="../src/core/protocol/ClientProtocol.cpp" line="+137"/>
        <source>a line feed</source>
        <translation>einen Zeilenumbruch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a tab</source>
        <translation>einen Tabulator</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an escape character</source>
        <translation>ein Escape-Zeichen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the byte 0x%02X</source>
        <translation>das Byte 0x%02X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%s - name holds %s, which cannot be sent to the device</source>
        <translation>%s - der Name enthält %s und lässt sich daher nicht an das Gerät senden</translation>
    </message>
    <message>
        <location filename="../src/core/protocol/ClientProtocol.h" line="+156"/>
        <source>Waiting for operation to finish</source>
        <translation>Warten, bis der Vorgang abgeschlossen ist</translation>
    </message>
    <message>
        <location filename="../src/core/protocol/ClientProtocolReplies.cpp" line="+18"/>
        <source>&apos;%s&apos; lists more entries than a device listing can hold; nothing of it was fetched</source>
        <translation>„%s“ führt mehr Einträge auf, als eine Geräteliste fassen kann; nichts davon wurde geholt</translation>
    </message>
    <message>
        <location filename="../src/core/protocol/ClientProtocolTransfer.cpp" line="+20"/>
        <source>Could not open file</source>
        <translation>Die Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File zero size</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File too large: %s, uploads must be smaller than %s</source>
        <translation>Die Datei ist zu groß: %s, hochgeladene Dateien müssen kleiner als %s sein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - too large to download: %s, %s</source>
        <translation>%s - zu groß zum Herunterladen: %s, %s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>downloads can be at most %s</source>
        <translation>heruntergeladene Dateien dürfen höchstens %s groß sein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couldn&apos;t read file</source>
        <translation>Die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s too large to download (%s)</source>
        <translation>%s ist zu groß zum Herunterladen (%s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - failed to read file while sending it</source>
        <translation>%s - die Datei konnte beim Senden nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - is a folder, the file was not saved</source>
        <translation>%s - ist ein Ordner, die Datei wurde nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>Controller</name>
    <message>
        <location filename="../src/net/DeviceConnection.h" line="+16"/>
        <source>Connection has been closed</source>
        <translation>Die Verbindung wurde geschlossen</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerBrowser.cpp" line="+27"/>
        <source>Quillbox</source>
        <translation>Quillbox</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/app/controller/ControllerUpload.cpp" line="+23"/>
        <source>Reading Folder Contents</source>
        <translation>Ordnerinhalt wird gelesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Folder cannot be opened</source>
        <translation>Der Ordner kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Only part of &apos;%s&apos; is shown: the device left out %llu entries</source>
        <translation>Nur ein Teil von „%s“ wird angezeigt: Das Gerät hat %llu Einträge ausgelassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only part of &apos;%s&apos; is shown: the device left out entries</source>
        <translation>Nur ein Teil von „%s“ wird angezeigt: Das Gerät hat Einträge ausgelassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This folder is empty</source>
        <translation>Dieser Ordner ist leer</translation>
    </message>
    <message>
        <location line="+237"/>
        <location line="+1"/>
        <source>Dis&amp;connect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Connect...</source>
        <translation>&amp;Verbinden ...</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Connect to a device first</source>
        <translation>Zuerst mit einem Gerät verbinden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This folder is read only on the device</source>
        <translation>Dieser Ordner ist auf dem Gerät schreibgeschützt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The device allows no new folder in this folder</source>
        <translation>Das Gerät erlaubt in diesem Ordner keinen neuen Ordner</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The device does not allow &apos;%1&apos; to be deleted</source>
        <translation>Das Gerät erlaubt nicht, „%1“ zu löschen</translation>
    </message>
    <message>
        <location filename="../src/net/DeviceConnection.cpp" line="+18"/>
        <source>No answer within %d s. Check that the device is switched on, that its file server is running and that it is on the same network as this computer</source>
        <translation>Keine Antwort innerhalb von %d s. Prüfen Sie, ob das Gerät eingeschaltet ist, sein Dateiserver läuft und es sich im selben Netzwerk wie dieser Computer befindet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device at %s accepted the connection but did not greet within %d s. Check that its file server is running and not busy with something else, or restart the device</source>
        <translation>Das Gerät unter %s hat die Verbindung angenommen, sich aber nicht innerhalb von %d s gemeldet. Prüfen Sie, ob sein Dateiserver läuft und nicht mit etwas anderem beschäftigt ist, oder starten Sie das Gerät neu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting for the device to answer</source>
        <translation>Warten auf die Antwort des Geräts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%d s passed; giving up after %d s</source>
        <translation>%d s vergangen; Abbruch nach %d s</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerConnection.cpp" line="+17"/>
        <source>Disconnected from &apos;%s&apos;: %s</source>
        <translation>Verbindung zu „%s“ getrennt: %s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device closed the connection</source>
        <translation>Das Gerät hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <location filename="../src/net/DeviceConnection.cpp" line="+1"/>
        <source>The device has not answered for %d s; the connection was closed</source>
        <translation>Das Gerät hat %d s lang nicht geantwortet; die Verbindung wurde geschlossen</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Could not connect to %s, port %d. %s</source>
        <translation>Verbindung zu %s, Port %d, nicht möglich. %s</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerConnection.cpp" line="+77"/>
        <source>Searching for &apos;%s&apos;</source>
        <translation>„%s“ wird gesucht</translation>
    </message>
    <message>
        <location filename="../src/net/DeviceConnection.cpp" line="+32"/>
        <source>Connected to &apos;%s&apos;</source>
        <translation>Verbunden mit „%s“</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>The device at %s answered, but not as a Quillbox device</source>
        <translation>Das Gerät unter %s hat geantwortet, aber nicht als Quillbox-Gerät</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerConnection.cpp" line="+106"/>
        <source>Press the &apos;Connect&apos; button to begin</source>
        <translation>Klicken Sie zum Beginnen auf „Verbinden“</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerDownload.cpp" line="+26"/>
        <location filename="../src/app/controller/ControllerDragDrop.cpp" line="+34"/>
        <source>Download failed</source>
        <translation>Herunterladen fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/app/controller/ControllerEdit.cpp" line="+91"/>
        <source>No files selected</source>
        <translation>Keine Dateien ausgewählt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please select the files you wish to download</source>
        <translation>Bitte wählen Sie die Dateien aus, die Sie herunterladen möchten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose file download destination folder</source>
        <translation>Zielordner für das Herunterladen wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading to &apos;%s&apos;</source>
        <translation>Herunterladen nach „%s“</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerDragDrop.cpp" line="-4"/>
        <source>File drop failed</source>
        <translation>Ablegen der Dateien fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This folder is read only.</source>
        <translation>Dieser Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/app/controller/ControllerUpload.cpp" line="+32"/>
        <source>Upload failed</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The drag ended without a drop target taking the rows, so nothing was downloaded; use %s (%s) instead</source>
        <translation>Das Ziehen endete, ohne dass ein Ziel die Zeilen übernahm, daher wurde nichts heruntergeladen; verwenden Sie stattdessen %s (%s)</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerEdit.cpp" line="-69"/>
        <source>File already exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename Failed</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Are you sure you want to delete this folder from &apos;%s:/%s&apos;?  This operation cannot be undone.</source>
        <translation>Wollen Sie diesen Ordner wirklich aus „%s:/%s“ löschen? Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Are you sure you want to delete this file from &apos;%s:/%s&apos;?  This operation cannot be undone.</source>
        <translation>Wollen Sie diese Datei wirklich aus „%s:/%s“ löschen? Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure you want to delete %d files from &apos;%s:/%s&apos;?  This operation cannot be undone.</source>
        <translation>Wollen Sie wirklich %d Dateien aus „%s:/%s“ löschen? Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Deleting files</source>
        <translation>Dateien werden gelöscht</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Creating Folder</source>
        <translation>Ordner wird erstellt</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Please select the files you wish to delete</source>
        <translation>Bitte wählen Sie die Dateien aus, die Sie löschen möchten</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delete files</source>
        <translation>Dateien löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Delete failed</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Create Folder Failed</source>
        <translation>Ordner erstellen fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Select one item to rename</source>
        <translation>Ein Objekt zum Umbenennen auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the one file or folder you wish to rename</source>
        <translation>Bitte wählen Sie die eine Datei oder den einen Ordner aus, die Sie umbenennen möchten</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Renaming</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerLifecycle.cpp" line="+66"/>
        <source>A connection is being made. Stop it and quit?</source>
        <translation>Eine Verbindung wird hergestellt. Abbrechen und beenden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A folder is being listed. Stop it and quit?</source>
        <translation>Ein Ordner wird gelesen. Abbrechen und beenden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A download is running. Stop it and quit?</source>
        <translation>Es wird gerade heruntergeladen. Abbrechen und beenden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An upload is running. Stop it and quit?</source>
        <translation>Es wird gerade hochgeladen. Abbrechen und beenden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A delete is running. Stop it and quit?</source>
        <translation>Es wird gerade gelöscht. Abbrechen und beenden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A folder is being created. Stop it and quit?</source>
        <translation>Ein Ordner wird erstellt. Abbrechen und beenden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A rename is running. Stop it and quit?</source>
        <translation>Es wird gerade umbenannt. Abbrechen und beenden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An import is running. Stop it and quit?</source>
        <translation>Es wird gerade importiert. Abbrechen und beenden?</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Show &amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste anzeigen</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>More commands</source>
        <translation>Weitere Befehle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The commands the toolbar has no room to show</source>
        <translation>Die Befehle, für die in der Werkzeugleiste kein Platz ist</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>What is done so far stays; the item under way is not kept.</source>
        <translation>Was bisher erledigt ist, bleibt; das gerade bearbeitete Objekt wird nicht behalten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Settings not saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The last device and folders of this run are not remembered; the file keeps what it held before.</source>
        <translation>Das letzte Gerät und die Ordner dieser Sitzung werden nicht gemerkt; die Datei behält ihren vorherigen Inhalt.</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerUpload.cpp" line="-33"/>
        <source>Uploading files</source>
        <translation>Dateien werden hochgeladen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Upload files or folders to &apos;%s:/%s&apos;</source>
        <translation>Dateien oder Ordner nach „%s:/%s“ hochladen</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerImport.cpp" line="+23"/>
        <source>Importing to &apos;%s&apos;</source>
        <translation>Importieren nach „%s“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import failed</source>
        <translation>Importieren fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the library folder for imported recordings</source>
        <translation>Bibliotheksordner für importierte Aufnahmen wählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The import records cannot be opened: %s</source>
        <translation>Die Importaufzeichnungen können nicht geöffnet werden: %s</translation>
    </message>
    <message>
        <location filename="../src/app/controller/WindowBatch.cpp" line="+17"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <location filename="../src/core/audio/Conversion.cpp" line="+73"/>
        <source>Couldn&apos;t open %s</source>
        <translation>%s konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Couldn&apos;t open file &apos;%s&apos;</source>
        <translation>Die Datei „%s“ konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%s&apos; is empty</source>
        <translation>„%s“ ist leer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%s&apos; - couldn&apos;t open as an audio file.</source>
        <translation>„%s“ - konnte nicht als Audiodatei geöffnet werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%s&apos; - too many channels.</source>
        <translation>„%s“ - zu viele Kanäle.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Couldn&apos;t create the converted copy %s</source>
        <translation>Die umgewandelte Kopie %s konnte nicht erstellt werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%s - Couldn&apos;t open wav file for writing</source>
        <translation>%s - die WAV-Datei konnte nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%s - Couldn&apos;t open audio file for output</source>
        <translation>%s - die Audiodatei konnte nicht zur Ausgabe geöffnet werden</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Couldn&apos;t write the converted copy %s</source>
        <translation>Die umgewandelte Kopie %s konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%s - Couldn&apos;t write wav file</source>
        <translation>%s - die WAV-Datei konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>CopyFolder</name>
    <message>
        <location filename="../src/app/dialogs/CopyFolder.ui" line="+42"/>
        <source>Stop here: nothing more is copied</source>
        <translation>Hier aufhören: Nichts weiter wird kopiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Keep every existing file of the same size and date and replace the others; ask about a file whose date cannot tell</source>
        <translation>Jede vorhandene Datei gleicher Größe und gleichen Datums behalten und die anderen ersetzen; bei einer Datei, deren Datum nichts aussagt, nachfragen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skip identical files</source>
        <translation>Gleiche Dateien überspringen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Skip Identical</source>
        <translation>&amp;Gleiche überspringen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Keep this and every later existing item of its kind, without asking again</source>
        <translation>Dieses und jedes weitere vorhandene Objekt seiner Art behalten, ohne erneut zu fragen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No to all</source>
        <translation>Keine ersetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>N&amp;o to All</source>
        <translation>&amp;Keine ersetzen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Keep the existing item and go on with the others</source>
        <translation>Das vorhandene Objekt behalten und mit den anderen fortfahren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Replace this and every later existing item of its kind, without asking again</source>
        <translation>Dieses und jedes weitere vorhandene Objekt seiner Art ersetzen, ohne erneut zu fragen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yes to all</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yes to &amp;All</source>
        <translation>A&amp;lle ersetzen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Replace the existing item</source>
        <translation>Das vorhandene Objekt ersetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
</context>
<context>
    <name>CopyFolderController</name>
    <message>
        <location filename="../src/app/dialogs/CopyFolderController.cpp" line="+49"/>
        <source>Copy Folder</source>
        <translation>Ordner kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A folder with the name &apos;%1&apos; already exists.</source>
        <translation>Ein Ordner namens „%1“ existiert bereits.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Any files in the destination folder with the same name as those in the source folder will be replaced.  Do you still want to copy the folder?</source>
        <translation>Alle Dateien im Zielordner, die denselben Namen wie die im Quellordner tragen, werden ersetzt. Wollen Sie den Ordner trotzdem kopieren?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy File</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A file with the name &apos;%1&apos; already exists.</source>
        <translation>Eine Datei namens „%1“ existiert bereits.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to replace it?</source>
        <translation>Wollen Sie sie ersetzen?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&apos;%1&apos; on the device will be replaced by &apos;%2&apos;, converted.</source>
        <translation>„%1“ auf dem Gerät wird durch „%2“ ersetzt, umgewandelt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; on the device will be replaced by &apos;%2&apos;.</source>
        <translation>„%1“ auf dem Gerät wird durch „%2“ ersetzt.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Replace &apos;%1&apos;%2 in %3 with the copy from this computer%4?</source>
        <translation>„%1“%2 in %3 durch die Kopie von diesem Computer%4 ersetzen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace &apos;%1&apos;%2 in %3 with the device&apos;s copy%4?</source>
        <translation>„%1“%2 in %3 durch die Kopie des Geräts%4 ersetzen?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos;%2 in %3 will be replaced by &apos;%4&apos;%5, converted.</source>
        <translation>„%1“%2 in %3 wird durch „%4“%5 ersetzt, umgewandelt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;%1&apos;%2 in %3 will be replaced by &apos;%4&apos;%5.</source>
        <translation>„%1“%2 in %3 wird durch „%4“%5 ersetzt.</translation>
    </message>
</context>
<context>
    <name>CreateFolder</name>
    <message>
        <location filename="../src/app/dialogs/CreateFolder.ui" line="+14"/>
        <source>Create Folder</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Name of the new folder:</source>
        <translation>&amp;Name des neuen Ordners:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Plain letters are kept; others become their nearest plain letters, and the name is cut to 24 characters</source>
        <translation>Einfache Buchstaben bleiben; andere werden zum nächstliegenden einfachen Buchstaben, und der Name wird auf 24 Zeichen gekürzt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close without a change (Esc)</source>
        <translation>Ohne Änderung schließen (Esc)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use this name (Enter)</source>
        <translation>Diesen Namen verwenden (Eingabe)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CreateFolderController</name>
    <message>
        <location filename="../src/app/dialogs/CreateFolderController.cpp" line="+27"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;New name for &apos;%1&apos;:</source>
        <translation>&amp;Neuer Name für „%1“:</translation>
    </message>
</context>
<context>
    <name>Discover</name>
    <message>
        <location filename="../src/app/discovery/Discover.cpp" line="+90"/>
        <source>Another program on this computer holds UDP port %u, so no device can be found. Close that program, or enter the device&apos;s address.</source>
        <translation>Ein anderes Programm auf diesem Computer belegt den UDP-Port %u, daher kann kein Gerät gefunden werden. Schließen Sie dieses Programm oder geben Sie die Adresse des Geräts ein.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No device can be found: UDP port %u could not be opened (%s).</source>
        <translation>Es kann kein Gerät gefunden werden: Der UDP-Port %u konnte nicht geöffnet werden (%s).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No device can be found: the discovery group could not be joined (%s).</source>
        <translation>Es kann kein Gerät gefunden werden: Der Suchgruppe konnte nicht beigetreten werden (%s).</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <location filename="../src/engine/DeviceDelete.cpp" line="+17"/>
        <source>File %d of %d</source>
        <translation>Datei %d von %d</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deleted &apos;%s&apos;</source>
        <translation>„%s“ gelöscht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%s&apos; was not deleted: the device still lists it</source>
        <translation>„%s“ wurde nicht gelöscht: Das Gerät führt es noch auf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deleted %d items</source>
        <translation>%d Objekte gelöscht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deleted %d of %d items; the device still lists the others</source>
        <translation>%d von %d Objekten gelöscht; das Gerät führt die übrigen noch auf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%s&apos; was not deleted: %s</source>
        <translation>„%s“ wurde nicht gelöscht: %s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it still holds entries</source>
        <translation>er enthält noch Einträge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the run had ended before it</source>
        <translation>der Vorgang war beendet, bevor er an der Reihe war</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its folder was not listed afterwards</source>
        <translation>sein Ordner wurde danach nicht aufgelistet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - is a folder; it is deleted only with all it holds</source>
        <translation>%s - ist ein Ordner; er wird nur mit seinem ganzen Inhalt gelöscht</translation>
    </message>
    <message>
        <location filename="../src/engine/DeviceEdits.cpp" line="+20"/>
        <source>%s - is not a valid folder name</source>
        <translation>%s - ist kein gültiger Ordnername</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - a folder name cannot hold &apos;/&apos;</source>
        <translation>%s - ein Ordnername darf kein „/“ enthalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - no character of the name can be kept on the device</source>
        <translation>%s - kein Zeichen des Namens kann auf dem Gerät erhalten bleiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A file or folder called &apos;%s&apos; already exists.  Please try another name.</source>
        <translation>Eine Datei oder ein Ordner namens „%s“ existiert bereits. Bitte versuchen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%s - no such file or folder on the device</source>
        <translation>%s - auf dem Gerät gibt es keine solche Datei und keinen solchen Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device is not connected</source>
        <translation>Das Gerät ist nicht verbunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the listing was cancelled</source>
        <translation>das Lesen des Ordners wurde abgebrochen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%s&apos; could not be confirmed: %s</source>
        <translation>„%s“ konnte nicht bestätigt werden: %s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created folder &apos;%s&apos;</source>
        <translation>Ordner „%s“ erstellt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device did not create the folder &apos;%s&apos;</source>
        <translation>Das Gerät hat den Ordner „%s“ nicht erstellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Renamed &apos;%s&apos; to &apos;%s&apos;</source>
        <translation>„%s“ in „%s“ umbenannt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device did not rename &apos;%s&apos; to &apos;%s&apos;.</source>
        <translation>Das Gerät hat „%s“ nicht in „%s“ umbenannt.</translation>
    </message>
    <message>
        <location filename="../src/engine/DeviceFolders.cpp" line="+10"/>
        <source>%s - folder nesting too deep</source>
        <translation>%s - Ordner zu tief verschachtelt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%s - the folder tree holds more than %s entries</source>
        <translation>%s - der Ordnerbaum enthält mehr als %s Einträge</translation>
    </message>
    <message>
        <location filename="../src/engine/DownloadBatch.cpp" line="+31"/>
        <source>already here with the same size and date</source>
        <translation>schon hier, mit gleicher Größe und gleichem Datum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%s - a link stands in its place in the destination, so nothing was saved into it</source>
        <translation>%s - an seiner Stelle steht im Ziel eine Verknüpfung, daher wurde nichts darin gespeichert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%s - the folder was moved or replaced during the download, so nothing more was saved into it</source>
        <translation>%s - der Ordner wurde während des Herunterladens verschoben oder ersetzt, daher wurde nichts mehr darin gespeichert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nothing in it was downloaded</source>
        <translation>nichts darin wurde heruntergeladen</translation>
    </message>
    <message>
        <location filename="../src/engine/DownloadFile.cpp" line="+23"/>
        <source>the copy already here was kept</source>
        <translation>die hier schon vorhandene Kopie wurde behalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing of it was kept</source>
        <translation>nichts davon wurde behalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device lists no date to the second for it, so it cannot be shown to be the same.</source>
        <translation>Das Gerät gibt dafür kein sekundengenaues Datum an, daher lässt sich nicht zeigen, dass sie gleich ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the device sent %llu bytes where it listed %llu</source>
        <translation>das Gerät hat %llu Bytes gesendet, aufgeführt waren %llu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%s - the device sent no data for this file, listed with %s; nothing was saved</source>
        <translation>%s - das Gerät hat für diese Datei, aufgeführt mit %s, keine Daten gesendet; nichts wurde gespeichert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - a folder of that name is in the destination, so the file was not saved</source>
        <translation>%s - im Ziel gibt es einen Ordner dieses Namens, daher wurde die Datei nicht gespeichert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the disk is full, so the download stopped here</source>
        <translation>der Datenträger ist voll, daher wurde das Herunterladen hier beendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - left behind by a download that never ended, and removed now</source>
        <translation>%s - von einem nie beendeten Herunterladen übrig geblieben und jetzt entfernt</translation>
    </message>
    <message>
        <location filename="../src/engine/DownloadPlan.cpp" line="+17"/>
        <source>Reading Folder Contents</source>
        <translation>Ordnerinhalt wird gelesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%llu files, %s so far</source>
        <translation>%llu Dateien, bisher %s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%s - the device did not list this folder, so nothing in it was downloaded</source>
        <translation>%s - das Gerät hat diesen Ordner nicht aufgelistet, daher wurde nichts daraus heruntergeladen</translation>
    </message>
    <message>
        <location filename="../src/engine/UploadBatch.cpp" line="+15"/>
        <source>This folder is read only.</source>
        <translation>Dieser Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the device&apos;s copy was kept</source>
        <translation>die Kopie auf dem Gerät wurde behalten</translation>
    </message>
    <message>
        <location filename="../src/engine/UploadPlan.cpp" line="+21"/>
        <source>The device&apos;s copy is older than yours.</source>
        <translation>Die Kopie des Geräts ist älter als Ihre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The date of the device&apos;s copy cannot be compared with yours.</source>
        <translation>Das Datum der Kopie des Geräts lässt sich nicht mit Ihrem vergleichen.</translation>
    </message>
    <message>
        <location filename="../src/engine/UploadSend.cpp" line="+20"/>
        <source>not found on the device after the upload</source>
        <translation>nach dem Hochladen nicht auf dem Gerät gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the device could not be listed to check it (%s)</source>
        <translation>das Gerät konnte zur Prüfung nicht aufgelistet werden (%s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the check was cancelled</source>
        <translation>die Prüfung wurde abgebrochen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>converted to 16-bit WAV, sent as %s</source>
        <translation>in 16-Bit-WAV umgewandelt, gesendet als %s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>already on the device: same size, and the device&apos;s copy is not older</source>
        <translation>schon auf dem Gerät: gleiche Größe, und die Kopie des Geräts ist nicht älter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>already on the device: same size once converted, and the device&apos;s copy is not older</source>
        <translation>schon auf dem Gerät: nach dem Umwandeln gleiche Größe, und die Kopie des Geräts ist nicht älter</translation>
    </message>
    <message>
        <location filename="../src/engine/ImportBatch.cpp" line="+19"/>
        <source>The device gives no ID, so its recordings could not be told apart from those of another device; nothing was imported</source>
        <translation>Das Gerät nennt keine Kennung, daher ließen sich seine Aufnahmen nicht von denen eines anderen Geräts unterscheiden; nichts wurde importiert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The device did not list its root folder; nothing was imported</source>
        <translation>Das Gerät hat seinen Wurzelordner nicht aufgelistet; nichts wurde importiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Imported %s, %s; %s imported before</source>
        <translation>%s importiert, %s; %s schon früher importiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would import %s, %s; %s imported before</source>
        <translation>Zu importieren: %s, %s; %s schon früher importiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%s new recording</source>
        <translation>%s neue Aufnahme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%s new recordings</source>
        <translation>%s neue Aufnahmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s deleted from the library, not fetched again</source>
        <translation>%s aus der Bibliothek gelöscht, nicht erneut geholt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not recorded as imported: it is not the file the device listed</source>
        <translation>nicht als importiert vermerkt: Das ist nicht die Datei, die das Gerät aufgeführt hat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not fetched: the import records could not be read</source>
        <translation>nicht geholt: Die Importaufzeichnungen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/engine/ImportRemoval.cpp" line="+26"/>
        <source>Nothing was removed from the device: the import did not end without failures</source>
        <translation>Nichts wurde vom Gerät entfernt: Der Import endete nicht ohne Fehlschläge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - kept: its size or date changed on the device since it was imported</source>
        <translation>%s - behalten: Größe oder Datum haben sich auf dem Gerät seit dem Import geändert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%s - kept: the library copy no longer matches what was imported</source>
        <translation>%s - behalten: Die Kopie in der Bibliothek stimmt nicht mehr mit dem Importierten überein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%s - kept: a second read from the device differs from the library copy</source>
        <translation>%s - behalten: Ein zweites Lesen vom Gerät weicht von der Kopie in der Bibliothek ab</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - kept: %s</source>
        <translation>%s - behalten: %s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not checked, as the removal stopped before it</source>
        <translation>nicht geprüft, da das Entfernen vorher endete</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>verified, but the removal was not confirmed</source>
        <translation>geprüft, aber das Entfernen wurde nicht bestätigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%s - its library copy matches; would be read again, and removed if that read matches</source>
        <translation>%s - die Kopie in der Bibliothek stimmt überein; würde erneut gelesen und entfernt, wenn auch dieses Lesen übereinstimmt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%s - would be imported, read again, and removed if that read matches</source>
        <translation>%s - würde importiert, erneut gelesen und entfernt, wenn dieses Lesen übereinstimmt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - removed, verified</source>
        <translation>%s - entfernt, geprüft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove %s, %s, from the device? Each was read twice and matches its copy in the library.</source>
        <translation>%s, %s, vom Gerät entfernen? Jede wurde zweimal gelesen und stimmt mit ihrer Kopie in der Bibliothek überein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Removed %s, %s, from the device; %zu kept</source>
        <translation>%s vom Gerät entfernt, %s; %zu behalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would remove %s, %s, from the device; %zu kept</source>
        <translation>Vom Gerät zu entfernen: %s, %s; %zu behalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%zu verified recording</source>
        <translation>%zu geprüfte Aufnahme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%zu verified recordings</source>
        <translation>%zu geprüfte Aufnahmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its folder could not be listed again to check it</source>
        <translation>sein Ordner konnte zur Prüfung nicht erneut aufgelistet werden</translation>
    </message>
    <message>
        <location filename="../src/engine/UploadCollect.cpp" line="+19"/>
        <source>a folder of that name is on the device, so the file was not sent</source>
        <translation>auf dem Gerät gibt es einen Ordner dieses Namens, daher wurde die Datei nicht gesendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file of that name is on the device, so the folder was not sent</source>
        <translation>auf dem Gerät gibt es eine Datei dieses Namens, daher wurde der Ordner nicht gesendet</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/app/dialogs/HelpWindow.cpp" line="+22"/>
        <source>Quillbox Help</source>
        <translation>Quillbox-Hilfe</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How to use Quillbox; links open in the browser</source>
        <translation>So verwenden Sie Quillbox; Verweise öffnen sich im Browser</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close this window (Esc)</source>
        <translation>Dieses Fenster schließen (Esc)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Help cannot be shown</source>
        <translation>Die Hilfe kann nicht angezeigt werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The help page (%1) is not installed with this copy of Quillbox.</source>
        <translation>Die Hilfeseite (%1) ist mit dieser Kopie von Quillbox nicht installiert.</translation>
    </message>
</context>
<context>
    <name>LocalPaths</name>
    <message>
        <location filename="../src/core/local/LocalPaths.cpp" line="+9"/>
        <source>the device gave no name, so nothing was saved</source>
        <translation>das Gerät hat keinen Namen angegeben, daher wurde nichts gespeichert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name stands for a folder itself, so nothing was saved</source>
        <translation>der Name steht für einen Ordner selbst, daher wurde nichts gespeichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name holds &quot;/&quot; and would be saved outside the chosen folder, so nothing was saved</source>
        <translation>der Name enthält „/“ und würde außerhalb des gewählten Ordners gespeichert, daher wurde nichts gespeichert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the name ends in &quot;\&quot;, which device paths read as a separator, so nothing was saved</source>
        <translation>der Name endet auf „\“, das in Gerätepfaden als Trennzeichen gilt, daher wurde nichts gespeichert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the name holds a NUL byte, so nothing was saved</source>
        <translation>der Name enthält ein NUL-Byte, daher wurde nichts gespeichert</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/app/controller/MainWindow.ui" line="+9"/>
        <source>Quillbox</source>
        <translation>Quillbox</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+164"/>
        <source>Connect to a device, or disconnect from it</source>
        <translation>Mit einem Gerät verbinden oder die Verbindung trennen</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+194"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>Go up one folder (Alt+Left, Backspace)</source>
        <translation>Einen Ordner nach oben (Alt+Links, Rücktaste)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Create F&amp;older</source>
        <translation>&amp;Ordner erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make a new folder here (Ctrl+Shift+N)</source>
        <translation>Hier einen neuen Ordner anlegen (Strg+Umschalt+N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create Folder</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+170"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="-169"/>
        <source>Delete the selected files and folders from the device (Del)</source>
        <translation>Die ausgewählten Dateien und Ordner vom Gerät löschen (Entf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Upload</source>
        <translation>Ho&amp;chladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+140"/>
        <source>Send files or folders from this computer to this folder</source>
        <translation>Dateien oder Ordner von diesem Computer in diesen Ordner senden</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do&amp;wnload</source>
        <translation>He&amp;runterladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+137"/>
        <source>Copy the selected files and folders to this computer</source>
        <translation>Die ausgewählten Dateien und Ordner auf diesen Computer kopieren</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I&amp;mport</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy every recording not imported before into the library folder (Ctrl+I)</source>
        <translation>Alle noch nicht importierten Aufnahmen in den Bibliotheksordner kopieren (Strg+I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import New Recordings</source>
        <translation>Neue Aufnahmen importieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>O&amp;pacity</source>
        <translation>Dec&amp;kkraft</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>How opaque the window is</source>
        <translation>Wie deckend das Fenster ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window opacity</source>
        <translation>Deckkraft des Fensters</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The device folder shown below</source>
        <translation>Der unten gezeigte Ordner des Geräts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current folder</source>
        <translation>Aktueller Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The files and folders of the device folder; right-click for what you can do with them</source>
        <translation>Die Dateien und Ordner im Ordner des Geräts; ein Rechtsklick zeigt, was Sie damit tun können</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder contents</source>
        <translation>Ordnerinhalt</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>What Quillbox did last</source>
        <translation>Was Quillbox zuletzt getan hat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press the &apos;Connect&apos; button to begin</source>
        <translation>Klicken Sie zum Beginnen auf „Verbinden“</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dev&amp;ice</source>
        <translation>&amp;Gerät</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Connect...</source>
        <translation>&amp;Verbinden ...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Upload...</source>
        <translation>Ho&amp;chladen ...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do&amp;wnload...</source>
        <translation>He&amp;runterladen ...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the connection and end Quillbox</source>
        <translation>Die Verbindung schließen und Quillbox beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;New Folder...</source>
        <translation>&amp;Neuer Ordner ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make a new folder here</source>
        <translation>Hier einen neuen Ordner anlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give the selected file or folder another name</source>
        <translation>Der ausgewählten Datei oder dem ausgewählten Ordner einen anderen Namen geben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete the selected files and folders from the device</source>
        <translation>Die ausgewählten Dateien und Ordner vom Gerät löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select every file and folder shown</source>
        <translation>Alle angezeigten Dateien und Ordner auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Go up one folder</source>
        <translation>Einen Ordner nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Re&amp;fresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read this folder from the device again</source>
        <translation>Diesen Ordner erneut vom Gerät lesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show what is in the selected folder (Enter)</source>
        <translation>Den Inhalt des ausgewählten Ordners zeigen (Eingabe)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>F&amp;olders First</source>
        <translation>&amp;Ordner zuerst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List folders before files, whichever column sorts the rows</source>
        <translation>Ordner vor Dateien anzeigen, nach welcher Spalte auch immer sortiert wird</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import New Recordings</source>
        <translation>Neue Aufnahmen &amp;importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy every recording not imported before into the library folder</source>
        <translation>Alle noch nicht importierten Aufnahmen in den Bibliotheksordner kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import &amp;Deleted Recordings Again</source>
        <translation>Gelöschte Aufnahmen &amp;wieder importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import the new recordings, and again those deleted from the library folder</source>
        <translation>Die neuen Aufnahmen importieren und erneut jene, die aus dem Bibliotheksordner gelöscht wurden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove Imported Recordings from the Device</source>
        <translation>Importierte Aufnahmen vom Gerät &amp;entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After an import without failures, remove from the device each recording whose copy is proven whole</source>
        <translation>Nach einem Import ohne Fehlschläge jede Aufnahme vom Gerät entfernen, deren Kopie nachweislich vollständig ist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose &amp;Library Folder...</source>
        <translation>&amp;Bibliotheksordner wählen ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the folder the recordings are imported into</source>
        <translation>Den Ordner wählen, in den die Aufnahmen importiert werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quillbox &amp;Help</source>
        <translation>Quillbox-&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How to connect, and what to do when no device is found</source>
        <translation>Wie man sich verbindet und was zu tun ist, wenn kein Gerät gefunden wird</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About Quillbox</source>
        <translation>&amp;Über Quillbox</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version and licence of Quillbox</source>
        <translation>Version und Lizenz von Quillbox</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../src/app/dialogs/MessageBox.cpp" line="+74"/>
        <location line="+10"/>
        <location line="+23"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+37"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>NameClash</name>
    <message>
        <location filename="../src/app/dialogs/NameClash.ui" line="+14"/>
        <source>Same Name on the Device</source>
        <translation>Gleicher Name auf dem Gerät</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These files would reach the device under one name, and each would replace the one before it.</source>
        <translation>Diese Dateien kämen unter einem Namen auf das Gerät, und jede würde die vorherige ersetzen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The files that share a name on the device, and the distinct names they would get</source>
        <translation>Die Dateien, die auf dem Gerät einen Namen teilen, und die unterschiedlichen Namen, die sie bekämen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Files with the same name</source>
        <translation>Dateien mit gleichem Namen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name on the device</source>
        <translation>Name auf dem Gerät</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Distinct name</source>
        <translation>Unterschiedlicher Name</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Do you want to give the later files the distinct names shown, or cancel the upload?</source>
        <translation>Wollen Sie den späteren Dateien die gezeigten unterschiedlichen Namen geben oder das Hochladen abbrechen?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel the upload: nothing is sent</source>
        <translation>Das Hochladen abbrechen: Nichts wird gesendet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Send the later files under the distinct names shown</source>
        <translation>Die späteren Dateien unter den gezeigten unterschiedlichen Namen senden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give distinct names</source>
        <translation>Unterschiedliche Namen vergeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give &amp;Distinct Names</source>
        <translation>&amp;Unterschiedliche Namen vergeben</translation>
    </message>
</context>
<context>
    <name>ProgressController</name>
    <message>
        <location filename="../src/app/dialogs/ProgressController.cpp" line="+27"/>
        <source>The device has not answered for %d s</source>
        <translation>Das Gerät hat %d s lang nicht geantwortet</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <location filename="../src/app/dialogs/ProgressView.ui" line="+30"/>
        <source>How much of the operation is done</source>
        <translation>Wie viel des Vorgangs erledigt ist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the operation (Esc)</source>
        <translation>Den Vorgang anhalten (Esc)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <location filename="../src/core/records/ImportRecords.cpp" line="+21"/>
        <source>%s - the import records were written by a newer version of Quillbox (format %s); this version reads format %s</source>
        <translation>%s - die Importaufzeichnungen wurden von einer neueren Version von Quillbox geschrieben (Format %s); diese Version liest Format %s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%s - not recorded as imported: the copy has no checksum</source>
        <translation>%s - nicht als importiert vermerkt: Die Kopie hat keine Prüfsumme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - not recorded as imported: the copy has no local path</source>
        <translation>%s - nicht als importiert vermerkt: Die Kopie hat keinen lokalen Pfad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The import records are not open</source>
        <translation>Die Importaufzeichnungen sind nicht geöffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The import records have no place: the program&apos;s data folder could not be made</source>
        <translation>Die Importaufzeichnungen haben keinen Ort: Der Datenordner des Programms konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../src/core/records/RecordsDatabase.cpp" line="+10"/>
        <source>%s - the import records are in use by another program; try again when it is done</source>
        <translation>%s - die Importaufzeichnungen werden von einem anderen Programm verwendet; versuchen Sie es erneut, wenn es fertig ist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%s - the import records are damaged or no database</source>
        <translation>%s - die Importaufzeichnungen sind beschädigt oder keine Datenbank</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - the import records cannot grow: the disk is full</source>
        <translation>%s - die Importaufzeichnungen können nicht wachsen: Der Datenträger ist voll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - the import records cannot be written here</source>
        <translation>%s - die Importaufzeichnungen können hier nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - the import records cannot be opened</source>
        <translation>%s - die Importaufzeichnungen können nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - the import records failed: %s</source>
        <translation>%s - die Importaufzeichnungen sind fehlgeschlagen: %s</translation>
    </message>
</context>
<context>
    <name>SelectController</name>
    <message>
        <location filename="../src/app/dialogs/SelectController.cpp" line="+35"/>
        <source>Searching for devices...</source>
        <translation>Geräte werden gesucht ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No device has answered yet. Press Help to see what can keep a device from being found.</source>
        <translation>Noch hat kein Gerät geantwortet. Klicken Sie auf „Hilfe“, um zu sehen, was das Finden eines Geräts verhindern kann.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Devices cannot be searched for on this computer. Enter the device&apos;s address.</source>
        <translation>Auf diesem Computer kann nicht nach Geräten gesucht werden. Geben Sie die Adresse des Geräts ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No found device has &apos;%1&apos; in its name or address.</source>
        <translation>Kein gefundenes Gerät hat „%1“ im Namen oder in der Adresse.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+389"/>
        <source>No devices were found</source>
        <translation>Es wurden keine Geräte gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you wish to try manually entering an IP address?</source>
        <translation>Wollen Sie versuchen, eine IP-Adresse von Hand einzugeben?</translation>
    </message>
</context>
<context>
    <name>SelectView</name>
    <message>
        <location filename="../src/app/dialogs/SelectView.ui" line="+14"/>
        <source>Connect to Device</source>
        <translation>Mit Gerät verbinden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Connect to one of the devices that answered on the local network</source>
        <translation>Mit einem der Geräte verbinden, die im lokalen Netzwerk geantwortet haben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use a found device</source>
        <translation>Ein gefundenes Gerät verwenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use a device &amp;found on the network</source>
        <translation>Ein im Netzwerk &amp;gefundenes Gerät verwenden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fil&amp;ter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show only the devices whose name or address holds this text; the arrow keys choose among them</source>
        <translation>Nur die Geräte zeigen, deren Name oder Adresse diesen Text enthält; mit den Pfeiltasten wählen Sie unter ihnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filter the found devices</source>
        <translation>Die gefundenen Geräte filtern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name or address</source>
        <translation>Name oder Adresse</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The devices that answered on the local network, with their addresses</source>
        <translation>Die Geräte, die im lokalen Netzwerk geantwortet haben, mit ihren Adressen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Found devices</source>
        <translation>Gefundene Geräte</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Ask the local network for devices again</source>
        <translation>Das lokale Netzwerk erneut nach Geräten fragen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refresh the device list</source>
        <translation>Die Geräteliste aktualisieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Refresh</source>
        <translation>Akt&amp;ualisieren</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Connect to a device by its IPv4 address</source>
        <translation>Über die IPv4-Adresse mit einem Gerät verbinden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter the address</source>
        <translation>Die Adresse eingeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Enter the device&apos;s IP address</source>
        <translation>&amp;IP-Adresse des Geräts eingeben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>First part of the device&apos;s address (0 to 255); pasting a whole address fills all four parts</source>
        <translation>Erster Teil der Adresse des Geräts (0 bis 255); eine ganze eingefügte Adresse füllt alle vier Teile</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address, first part</source>
        <translation>Adresse, erster Teil</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Second part of the device&apos;s address (0 to 255)</source>
        <translation>Zweiter Teil der Adresse des Geräts (0 bis 255)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address, second part</source>
        <translation>Adresse, zweiter Teil</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Third part of the device&apos;s address (0 to 255)</source>
        <translation>Dritter Teil der Adresse des Geräts (0 bis 255)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address, third part</source>
        <translation>Adresse, dritter Teil</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Fourth part of the device&apos;s address (0 to 255)</source>
        <translation>Vierter Teil der Adresse des Geräts (0 bis 255)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address, fourth part</source>
        <translation>Adresse, vierter Teil</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Show what can keep a device from being found</source>
        <translation>Zeigen, was das Finden eines Geräts verhindern kann</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Close without connecting (Esc)</source>
        <translation>Ohne Verbindung schließen (Esc)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Connect to the chosen device</source>
        <translation>Mit dem gewählten Gerät verbinden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/core/settings/Settings.cpp" line="+39"/>
        <source>the file there could not be read at start, so it was not replaced</source>
        <translation>die Datei dort konnte beim Start nicht gelesen werden, daher wurde sie nicht ersetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the values would not read back as they are, so nothing was written</source>
        <translation>die Werte ließen sich nicht unverändert zurücklesen, daher wurde nichts geschrieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>something other than a settings file of yours stands there, so it was kept</source>
        <translation>dort steht etwas anderes als eine Einstellungsdatei von Ihnen, daher wurde es behalten</translation>
    </message>
</context>
<context>
    <name>TableRows</name>
    <message>
        <location filename="../src/app/controller/TableRows.cpp" line="+22"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported</source>
        <translation>Importiert</translation>
    </message>
    <message>
        <location line="+281"/>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%s file</source>
        <translation>%s-Datei</translation>
    </message>
</context>
<context>
    <name>TcpSocket</name>
    <message>
        <location filename="../src/net/TcpSocket.cpp" line="+29"/>
        <source>The device refused the connection: is its file server running?</source>
        <translation>Das Gerät hat die Verbindung abgelehnt: Läuft sein Dateiserver?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device closed the connection</source>
        <translation>Das Gerät hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The address could not be found</source>
        <translation>Die Adresse konnte nicht gefunden werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device did not answer in time</source>
        <translation>Das Gerät hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>The connection failed: %1</source>
        <translation>Die Verbindung ist fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <location filename="../src/core/local/TextFormat.cpp" line="+141"/>
        <source>and %zu more</source>
        <translation>und %zu weitere</translation>
    </message>
</context>
<context>
    <name>TransferRate</name>
    <message>
        <location filename="../src/engine/TransferRate.cpp" line="+58"/>
        <source>%s, %s left</source>
        <translation>%s, noch %s</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%s/s</source>
        <translation>%s/s</translation>
    </message>
</context>
<context>
    <name>UdpSocket</name>
    <message>
        <location filename="../src/net/UdpSocket.cpp" line="+77"/>
        <source>no interface to join on</source>
        <translation>keine Netzwerkschnittstelle zum Beitreten</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/app/main.cpp" line="+32"/>
        <source>Browse and transfer files on a handheld device over the local network.</source>
        <translation>Dateien auf einem Handgerät über das lokale Netzwerk durchsuchen und übertragen.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>quillbox: %1
Try &apos;quillbox --help&apos; for the options.
</source>
        <translation>quillbox: %1
„quillbox --help“ zeigt die Optionen.
</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>it takes no file or other argument, only options (given: %1)</source>
        <translation>es nimmt keine Datei und kein anderes Argument, nur Optionen (angegeben: %1)</translation>
    </message>
</context>
</TS>
