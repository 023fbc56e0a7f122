<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <location filename="../src/app/dialogs/About.ui" line="+6"/>
        <source>About Quillbox</source>
        <translation>À propos de Quillbox</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quillbox icon</source>
        <translation>Icône de Quillbox</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quillbox</source>
        <translation>Quillbox</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Browses and transfers files on a handheld device over the local network.</source>
        <translation>Parcourt et transfère les fichiers d&apos;un appareil portable par le réseau local.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copyright © 2026 the Quillbox developers.
Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>Copyright © 2026 les développeurs de Quillbox.
Logiciel libre sous la licence publique générale GNU, version 3 ou toute version ultérieure (GPL-3.0-or-later). Il est fourni SANS AUCUNE GARANTIE.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>quillbox-device, shipped beside it, is a substitute device: it serves a folder of this computer as a handheld device would, to try Quillbox without one.</source>
        <translation>quillbox-device, fourni avec lui, est un appareil de substitution&#xa0;: il sert un dossier de cet ordinateur comme le ferait un appareil portable, pour essayer Quillbox sans en avoir un.</translation>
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
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close this window (Esc)</source>
        <translation>Fermer cette fenêtre (Échap)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message>
        <location filename="../src/engine/BatchReport.cpp" line="+21"/>
        <source>%zu skipped</source>
        <translation>%zu ignorés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%zu refused</source>
        <translation>%zu refusés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%zu renamed</source>
        <translation>%zu renommés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%zu converted</source>
        <translation>%zu convertis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%zu failed</source>
        <translation>%zu en échec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%zu not as listed</source>
        <translation>%zu différents de la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%zu not confirmed</source>
        <translation>%zu non confirmés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%zu not reached</source>
        <translation>%zu non atteints</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%llu file</source>
        <translation>%llu fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%llu files</source>
        <translation>%llu fichiers</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>saved as %s</source>
        <translation>enregistré sous le nom %s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sent as %s</source>
        <translation>envoyé sous le nom %s</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>not confirmed: %s</source>
        <translation>non confirmé&#xa0;: %s</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>not reached, the batch had ended</source>
        <translation>non atteint, l&apos;opération était déjà terminée</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Downloaded %s, %s, to %s</source>
        <translation>%s téléchargés, %s, vers %s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uploaded %s, %s, to %s</source>
        <translation>%s envoyés, %s, vers %s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloaded %llu of %s, %s, to %s</source>
        <translation>%llu sur %s téléchargés, %s, vers %s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uploaded %llu of %s, %s, to %s</source>
        <translation>%llu sur %s envoyés, %s, vers %s</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Download cancelled; no file was fetched</source>
        <translation>Téléchargement annulé&#xa0;; aucun fichier n&apos;a été récupéré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload cancelled; no file was sent</source>
        <translation>Envoi annulé&#xa0;; aucun fichier n&apos;a été envoyé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import cancelled; no file was fetched</source>
        <translation>Import annulé&#xa0;; aucun fichier n&apos;a été récupéré</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download cancelled; fetched %llu of %s</source>
        <translation>Téléchargement annulé&#xa0;; %llu sur %s récupérés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload cancelled; sent %llu of %s, not checked on the device</source>
        <translation>Envoi annulé&#xa0;; %llu sur %s envoyés, non vérifiés sur l&apos;appareil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import cancelled; fetched %llu of %s</source>
        <translation>Import annulé&#xa0;; %llu sur %s récupérés</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upload failed</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Download finished</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upload finished</source>
        <translation>Envoi terminé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import failed</source>
        <translation>Échec de l&apos;import</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import finished</source>
        <translation>Import terminé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>File %llu of %llu, %s of %s</source>
        <translation>Fichier %llu sur %llu, %s sur %s</translation>
    </message>
</context>
<context>
    <name>BatchSummaryView</name>
    <message>
        <location filename="../src/app/dialogs/BatchSummary.ui" line="+30"/>
        <source>Each item of the operation, and what became of it</source>
        <translation>Chaque élément de l&apos;opération et ce qu&apos;il est devenu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close this window (Esc)</source>
        <translation>Fermer cette fenêtre (Échap)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../src/cli/CliArguments.cpp" line="+210"/>
        <source>--host takes an IPv4 address and an optional port, not &quot;%s&quot;</source>
        <translation>--host attend une adresse IPv4 et un port facultatif, pas «&#xa0;%s&#xa0;»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--device takes a device&apos;s name</source>
        <translation>--device attend le nom d&apos;un appareil</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--library takes a local folder</source>
        <translation>--library attend un dossier local</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--wait takes a number of seconds above 0 and at most 600, not &quot;%s&quot;</source>
        <translation>--wait attend un nombre de secondes supérieur à 0 et d&apos;au plus 600, pas «&#xa0;%s&#xa0;»</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--existing takes ask, skip, skip-identical, replace or rename, not &quot;%s&quot;</source>
        <translation>--existing attend ask, skip, skip-identical, replace ou rename, pas «&#xa0;%s&#xa0;»</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>unknown option &quot;%s&quot;</source>
        <translation>option inconnue «&#xa0;%s&#xa0;»</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%s needs a value</source>
        <translation>%s attend une valeur</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%s is not an option of %s</source>
        <translation>%s n&apos;est pas une option de %s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>give --host or --device, not both</source>
        <translation>indiquez --host ou --device, pas les deux</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%s needs more arguments</source>
        <translation>%s attend davantage d&apos;arguments</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>too many arguments for %s</source>
        <translation>trop d&apos;arguments pour %s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%s takes no arguments</source>
        <translation>%s n&apos;accepte aucun argument</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown command &quot;%s&quot;</source>
        <translation>commande inconnue «&#xa0;%s&#xa0;»</translation>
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
        <translation>Utilisation&#xa0;: quillbox-cli [OPTION...] COMMAND [ARG...]
Transfère des fichiers vers et depuis le serveur de fichiers d&apos;un appareil
portable.

Commandes&#xa0;:
  devices                     appareils entendus sur le groupe de découverte
  ls [-l] [-R] [PATH]         lister un dossier de l&apos;appareil (par défaut /)
  du PATH                     taille de l&apos;arborescence d&apos;un dossier de
                              l&apos;appareil et nombre de ses fichiers
  get [-r] PATH... LOCAL_FOLDER    télécharger des fichiers (les dossiers
                              demandent -r)
  put [-r] LOCAL... DEVICE_FOLDER  envoyer des fichiers (les dossiers
                              demandent -r)&#xa0;; l&apos;audio est converti en
                              WAV 16 bits
  rm [-r] PATH...             supprimer des fichiers de l&apos;appareil (les
                              dossiers demandent -r)
  mkdir PATH                  créer un dossier sur l&apos;appareil
  mv PATH NEW_NAME            renommer sur place une entrée de l&apos;appareil
  import [FOLDER...]          récupérer dans la bibliothèque chaque
                              enregistrement non encore importé (tout
                              l&apos;appareil, sauf si des dossiers sont indiqués)

Choix de l&apos;appareil (pour toute commande sauf devices)&#xa0;:
  --host ADDRESS[:PORT]       adresse IPv4, port 10240 par défaut
  --device NAME               l&apos;appareil de ce nom trouvé par la découverte
  (aucun des deux)            le dernier appareil utilisé par la fenêtre
  --wait SECONDS              durée de découverte pour devices et --device (3)

Options de transfert&#xa0;:
  --existing ask|skip|skip-identical|replace|rename
                              que faire d&apos;un élément qui existe déjà
                              (ask par défaut sur un terminal&#xa0;; ailleurs un
                              tel élément est refusé)
  --dry-run                   lister ce qui serait fait, sans rien changer

Options d&apos;import&#xa0;:
  --library DIR               le dossier de la bibliothèque (par défaut celui
                              choisi par la fenêtre, sinon Quillbox dans le
                              dossier de musique)
  --again-deleted             récupérer à nouveau ce qui a été supprimé de la
                              bibliothèque
  --remove-verified           puis retirer de l&apos;appareil chaque fichier lu
                              deux fois et identique à sa copie dans la
                              bibliothèque&#xa0;; seulement après un import sans
                              échec

Options de sortie&#xa0;:
  --json                      un objet JSON par ligne sur la sortie standard
  --quiet                     rien sur la sortie standard hormis les listes
  --progress                  la ligne de progression même hors d&apos;un terminal
  -h, --help                  ce texte
  -V, --version               la version du programme

Codes de sortie&#xa0;: 0 tout est fait, 1 erreur d&apos;utilisation, 2 aucun appareil
atteint ou connexion perdue avant que rien ne soit fait, 3 des éléments ont
échoué ou ont été refusés, 130 interrompu.
</translation>
    </message>
    <message>
        <location filename="../src/cli/CliDevices.cpp" line="+44"/>
        <source>no device was heard on the network within %g seconds</source>
        <translation>aucun appareil ne s&apos;est annoncé sur le réseau en %g secondes</translation>
    </message>
    <message>
        <location filename="../src/cli/CliPrompt.cpp" line="+47"/>
        <source>The folder &apos;%s&apos; exists already; its files of the same names will be replaced.</source>
        <translation>Le dossier «&#xa0;%s&#xa0;» existe déjà&#xa0;; ses fichiers de même nom seront remplacés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%s&apos;%s exists already in %s.</source>
        <translation>«&#xa0;%s&#xa0;»%s existe déjà dans %s.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%s&apos;%s in %s would be replaced.</source>
        <translation>«&#xa0;%s&#xa0;»%s dans %s serait remplacé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The new one%s.</source>
        <translation>Le nouveau fichier%s.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It is sent as a converted copy.</source>
        <translation>Il est envoyé sous forme de copie convertie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Replace it? [y]es, [n]o, [a]ll, [k]eep all, [s]kip identical ones, [q]uit: </source>
        <translation>Remplacer&#xa0;? [y] oui, [n] non, [a] oui pour tout, [k] non pour tout, [s] ignorer les identiques, [q] annuler&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace it? [y]es, [n]o, [a]ll, [k]eep all, [q]uit: </source>
        <translation>Remplacer&#xa0;? [y] oui, [n] non, [a] oui pour tout, [k] non pour tout, [q] annuler&#xa0;: </translation>
    </message>
    <message>
        <location filename="../src/cli/CliQuestions.cpp" line="+51"/>
        <source>exists already; --existing not given</source>
        <translation>existe déjà&#xa0;; --existing non indiqué</translation>
    </message>
    <message>
        <location filename="../src/cli/CliSession.cpp" line="+13"/>
        <source>no device given: name one with --host or --device (the window has not connected to one yet)</source>
        <translation>aucun appareil indiqué&#xa0;: désignez-en un avec --host ou --device (la fenêtre ne s&apos;est encore connectée à aucun)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no device called &quot;%s&quot; was heard on the network within %s seconds</source>
        <translation>aucun appareil nommé «&#xa0;%s&#xa0;» ne s&apos;est annoncé sur le réseau en %s secondes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>interrupted</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <location filename="../src/cli/CliTransfer.cpp" line="+27"/>
        <source>%s - a folder; give -r to transfer it with all it holds</source>
        <translation>%s - un dossier&#xa0;; indiquez -r pour le transférer avec tout son contenu</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="+48"/>
        <source>Try &apos;quillbox-cli --help&apos; for the commands and options.
</source>
        <translation>Essayez «&#xa0;quillbox-cli --help&#xa0;» pour voir les commandes et les options.
</translation>
    </message>
    <message>
        <location filename="../src/cli/CliImport.cpp" line="+28"/>
        <source>the import records cannot be opened: %s</source>
        <translation>le registre des imports ne peut pas être ouvert&#xa0;: %s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the program&apos;s data folder cannot be made</source>
        <translation>le dossier de données du programme ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>ClientProtocol</name>
    <message>
        <location filename="../src/core/protocol/ClientProtocol.cpp" line="+137"/>
        <source>a line feed</source>
        <translation>un saut de ligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a tab</source>
        <translation>une tabulation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an escape character</source>
        <translation>un caractère d&apos;échappement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the byte 0x%02X</source>
        <translation>l&apos;octet 0x%02X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%s - name holds %s, which cannot be sent to the device</source>
        <translation>%s - le nom contient %s et ne peut donc pas être envoyé à l&apos;appareil</translation>
    </message>
    <message>
        <location filename="../src/core/protocol/ClientProtocol.h" line="+156"/>
        <source>Waiting for operation to finish</source>
        <translation>En attente de la fin de l&apos;opération</translation>
    </message>
    <message>
        <location filename="../src/core/protocol/ClientProtocolReplies.cpp" line="+18"/>
        <source>&apos;%s&apos; lists more entries than a device listing can hold; nothing of it was fetched</source>
        <translation>«&#xa0;%s&#xa0;» contient plus d&apos;entrées qu&apos;une liste de l&apos;appareil ne peut en contenir&#xa0;; rien n&apos;en a été récupéré</translation>
    </message>
    <message>
        <location filename="../src/core/protocol/ClientProtocolTransfer.cpp" line="+20"/>
        <source>Could not open file</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File zero size</source>
        <translation>Le fichier est vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File too large: %s, uploads must be smaller than %s</source>
        <translation>Fichier trop volumineux&#xa0;: %s, les envois doivent faire moins de %s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - too large to download: %s, %s</source>
        <translation>%s - trop volumineux pour être téléchargé&#xa0;: %s, %s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>downloads can be at most %s</source>
        <translation>les téléchargements ne peuvent pas dépasser %s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couldn&apos;t read file</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s too large to download (%s)</source>
        <translation>%s est trop volumineux pour être téléchargé (%s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - failed to read file while sending it</source>
        <translation>%s - impossible de lire le fichier pendant son envoi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - is a folder, the file was not saved</source>
        <translation>%s - est un dossier, le fichier n&apos;a pas été enregistré</translation>
    </message>
</context>
<context>
    <name>Controller</name>
    <message>
        <location filename="../src/net/DeviceConnection.h" line="+16"/>
        <source>Connection has been closed</source>
        <translation>La connexion a été fermée</translation>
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
        <translation>Lecture du contenu du dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Folder cannot be opened</source>
        <translation>Impossible d&apos;ouvrir le dossier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Only part of &apos;%s&apos; is shown: the device left out %llu entries</source>
        <translation>Seule une partie de «&#xa0;%s&#xa0;» est affichée&#xa0;: l&apos;appareil a omis %llu entrées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only part of &apos;%s&apos; is shown: the device left out entries</source>
        <translation>Seule une partie de «&#xa0;%s&#xa0;» est affichée&#xa0;: l&apos;appareil a omis des entrées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This folder is empty</source>
        <translation>Ce dossier est vide</translation>
    </message>
    <message>
        <location line="+237"/>
        <location line="+1"/>
        <source>Dis&amp;connect</source>
        <translation>Se décon&amp;necter</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>&amp;Connect</source>
        <translation>Se &amp;connecter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Connect...</source>
        <translation>Se &amp;connecter...</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Connect to a device first</source>
        <translation>Connectez-vous d&apos;abord à un appareil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This folder is read only on the device</source>
        <translation>Ce dossier est en lecture seule sur l&apos;appareil</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The device allows no new folder in this folder</source>
        <translation>L&apos;appareil n&apos;autorise aucun nouveau dossier dans ce dossier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The device does not allow &apos;%1&apos; to be deleted</source>
        <translation>L&apos;appareil n&apos;autorise pas la suppression de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/net/DeviceConnection.cpp" line="+18"/>
        <source>No answer within %d s. Check that the device is switched on, that its file server is running and that it is on the same network as this computer</source>
        <translation>Aucune réponse en %d s. Vérifiez que l&apos;appareil est allumé, que son serveur de fichiers fonctionne et qu&apos;il est sur le même réseau que cet ordinateur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device at %s accepted the connection but did not greet within %d s. Check that its file server is running and not busy with something else, or restart the device</source>
        <translation>L&apos;appareil à l&apos;adresse %s a accepté la connexion mais ne s&apos;est pas annoncé en %d s. Vérifiez que son serveur de fichiers fonctionne et n&apos;est pas occupé à autre chose, ou redémarrez l&apos;appareil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waiting for the device to answer</source>
        <translation>En attente de la réponse de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%d s passed; giving up after %d s</source>
        <translation>%d s écoulées&#xa0;; abandon après %d s</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerConnection.cpp" line="+17"/>
        <source>Disconnected from &apos;%s&apos;: %s</source>
        <translation>Déconnecté de «&#xa0;%s&#xa0;»&#xa0;: %s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device closed the connection</source>
        <translation>L&apos;appareil a fermé la connexion</translation>
    </message>
    <message>
        <location filename="../src/net/DeviceConnection.cpp" line="+1"/>
        <source>The device has not answered for %d s; the connection was closed</source>
        <translation>L&apos;appareil n&apos;a pas répondu depuis %d s&#xa0;; la connexion a été fermée</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Could not connect to %s, port %d. %s</source>
        <translation>Impossible de se connecter à %s, port %d. %s</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerConnection.cpp" line="+77"/>
        <source>Searching for &apos;%s&apos;</source>
        <translation>Recherche de «&#xa0;%s&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/net/DeviceConnection.cpp" line="+32"/>
        <source>Connected to &apos;%s&apos;</source>
        <translation>Connecté à «&#xa0;%s&#xa0;»</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>The device at %s answered, but not as a Quillbox device</source>
        <translation>L&apos;appareil à l&apos;adresse %s a répondu, mais pas comme un appareil Quillbox</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerConnection.cpp" line="+106"/>
        <source>Press the &apos;Connect&apos; button to begin</source>
        <translation>Appuyez sur le bouton «&#xa0;Se connecter&#xa0;» pour commencer</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerDownload.cpp" line="+26"/>
        <location filename="../src/app/controller/ControllerDragDrop.cpp" line="+34"/>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/app/controller/ControllerEdit.cpp" line="+91"/>
        <source>No files selected</source>
        <translation>Aucun fichier sélectionné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please select the files you wish to download</source>
        <translation>Veuillez sélectionner les fichiers à télécharger</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose file download destination folder</source>
        <translation>Choisir le dossier de destination du téléchargement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading to &apos;%s&apos;</source>
        <translation>Téléchargement vers «&#xa0;%s&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerDragDrop.cpp" line="-4"/>
        <source>File drop failed</source>
        <translation>Échec du dépôt des fichiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This folder is read only.</source>
        <translation>Ce dossier est en lecture seule.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/app/controller/ControllerUpload.cpp" line="+32"/>
        <source>Upload failed</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The drag ended without a drop target taking the rows, so nothing was downloaded; use %s (%s) instead</source>
        <translation>Le glisser s&apos;est terminé sans qu&apos;aucune cible ne prenne les lignes, rien n&apos;a donc été téléchargé ; utilisez plutôt %s (%s)</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerEdit.cpp" line="-69"/>
        <source>File already exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename Failed</source>
        <translation>Échec du renommage</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Are you sure you want to delete this folder from &apos;%s:/%s&apos;?  This operation cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer ce dossier de «&#xa0;%s:/%s&#xa0;»&#xa0;? Cette opération est irréversible.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Are you sure you want to delete this file from &apos;%s:/%s&apos;?  This operation cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer ce fichier de «&#xa0;%s:/%s&#xa0;»&#xa0;? Cette opération est irréversible.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure you want to delete %d files from &apos;%s:/%s&apos;?  This operation cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer %d fichiers de «&#xa0;%s:/%s&#xa0;»&#xa0;? Cette opération est irréversible.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Deleting files</source>
        <translation>Suppression des fichiers</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Creating Folder</source>
        <translation>Création du dossier</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Please select the files you wish to delete</source>
        <translation>Veuillez sélectionner les fichiers à supprimer</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delete files</source>
        <translation>Supprimer des fichiers</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Delete failed</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Create Folder Failed</source>
        <translation>Échec de la création du dossier</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Select one item to rename</source>
        <translation>Sélectionnez un élément à renommer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select the one file or folder you wish to rename</source>
        <translation>Veuillez sélectionner le fichier ou le dossier à renommer</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Renaming</source>
        <translation>Renommage</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerLifecycle.cpp" line="+66"/>
        <source>A connection is being made. Stop it and quit?</source>
        <translation>Une connexion est en cours. L&apos;arrêter et quitter&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A folder is being listed. Stop it and quit?</source>
        <translation>Un dossier est en cours de lecture. L&apos;arrêter et quitter&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A download is running. Stop it and quit?</source>
        <translation>Un téléchargement est en cours. L&apos;arrêter et quitter&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An upload is running. Stop it and quit?</source>
        <translation>Un envoi est en cours. L&apos;arrêter et quitter&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A delete is running. Stop it and quit?</source>
        <translation>Une suppression est en cours. L&apos;arrêter et quitter&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A folder is being created. Stop it and quit?</source>
        <translation>Un dossier est en cours de création. L&apos;arrêter et quitter&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A rename is running. Stop it and quit?</source>
        <translation>Un renommage est en cours. L&apos;arrêter et quitter&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An import is running. Stop it and quit?</source>
        <translation>Un import est en cours. L&apos;arrêter et quitter&#xa0;?</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Show &amp;Toolbar</source>
        <translation>Afficher la &amp;barre d&apos;outils</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>More commands</source>
        <translation>Autres commandes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The commands the toolbar has no room to show</source>
        <translation>Les commandes que la barre d&apos;outils n&apos;a pas la place d&apos;afficher</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>What is done so far stays; the item under way is not kept.</source>
        <translation>Ce qui est déjà fait est conservé&#xa0;; l&apos;élément en cours ne l&apos;est pas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Settings not saved</source>
        <translation>Paramètres non enregistrés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The last device and folders of this run are not remembered; the file keeps what it held before.</source>
        <translation>Le dernier appareil et les dossiers de cette session ne sont pas mémorisés&#xa0;; le fichier garde son contenu précédent.</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerUpload.cpp" line="-33"/>
        <source>Uploading files</source>
        <translation>Envoi des fichiers</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Upload files or folders to &apos;%s:/%s&apos;</source>
        <translation>Envoyer des fichiers ou des dossiers vers «&#xa0;%s:/%s&#xa0;»</translation>
    </message>
    <message>
        <location filename="../src/app/controller/ControllerImport.cpp" line="+23"/>
        <source>Importing to &apos;%s&apos;</source>
        <translation>Import vers «&#xa0;%s&#xa0;»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import failed</source>
        <translation>Échec de l&apos;import</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the library folder for imported recordings</source>
        <translation>Choisir le dossier de la bibliothèque pour les enregistrements importés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The import records cannot be opened: %s</source>
        <translation>Le registre des imports ne peut pas être ouvert&#xa0;: %s</translation>
    </message>
    <message>
        <location filename="../src/app/controller/WindowBatch.cpp" line="+17"/>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <location filename="../src/core/audio/Conversion.cpp" line="+73"/>
        <source>Couldn&apos;t open %s</source>
        <translation>Impossible d&apos;ouvrir %s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Couldn&apos;t open file &apos;%s&apos;</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%s&#xa0;»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%s&apos; is empty</source>
        <translation>«&#xa0;%s&#xa0;» est vide</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%s&apos; - couldn&apos;t open as an audio file.</source>
        <translation>«&#xa0;%s&#xa0;» - impossible de l&apos;ouvrir comme fichier audio.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%s&apos; - too many channels.</source>
        <translation>«&#xa0;%s&#xa0;» - trop de canaux.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Couldn&apos;t create the converted copy %s</source>
        <translation>Impossible de créer la copie convertie %s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%s - Couldn&apos;t open wav file for writing</source>
        <translation>%s - impossible d&apos;ouvrir le fichier WAV en écriture</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%s - Couldn&apos;t open audio file for output</source>
        <translation>%s - impossible d&apos;ouvrir le fichier audio en sortie</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Couldn&apos;t write the converted copy %s</source>
        <translation>Impossible d&apos;écrire la copie convertie %s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%s - Couldn&apos;t write wav file</source>
        <translation>%s - impossible d&apos;écrire le fichier WAV</translation>
    </message>
</context>
<context>
    <name>CopyFolder</name>
    <message>
        <location filename="../src/app/dialogs/CopyFolder.ui" line="+42"/>
        <source>Stop here: nothing more is copied</source>
        <translation>S&apos;arrêter ici&#xa0;: plus rien n&apos;est copié</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Keep every existing file of the same size and date and replace the others; ask about a file whose date cannot tell</source>
        <translation>Conserver chaque fichier existant de même taille et de même date et remplacer les autres&#xa0;; demander pour un fichier dont la date ne permet pas de trancher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skip identical files</source>
        <translation>Ignorer les fichiers identiques</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Skip Identical</source>
        <translation>Ignorer les &amp;identiques</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Keep this and every later existing item of its kind, without asking again</source>
        <translation>Conserver cet élément et chaque élément existant suivant du même type, sans redemander</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No to all</source>
        <translation>Non pour tout</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>N&amp;o to All</source>
        <translation>Non &amp;pour tout</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Keep the existing item and go on with the others</source>
        <translation>Conserver l&apos;élément existant et continuer avec les autres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Replace this and every later existing item of its kind, without asking again</source>
        <translation>Remplacer cet élément et chaque élément existant suivant du même type, sans redemander</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yes to all</source>
        <translation>Oui pour tout</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yes to &amp;All</source>
        <translation>Oui pour &amp;tout</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Replace the existing item</source>
        <translation>Remplacer l&apos;élément existant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
</context>
<context>
    <name>CopyFolderController</name>
    <message>
        <location filename="../src/app/dialogs/CopyFolderController.cpp" line="+49"/>
        <source>Copy Folder</source>
        <translation>Copier le dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A folder with the name &apos;%1&apos; already exists.</source>
        <translation>Un dossier nommé «&#xa0;%1&#xa0;» existe déjà.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Any files in the destination folder with the same name as those in the source folder will be replaced.  Do you still want to copy the folder?</source>
        <translation>Les fichiers du dossier de destination portant le même nom que ceux du dossier source seront remplacés. Voulez-vous quand même copier le dossier&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy File</source>
        <translation>Copier le fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A file with the name &apos;%1&apos; already exists.</source>
        <translation>Un fichier nommé «&#xa0;%1&#xa0;» existe déjà.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to replace it?</source>
        <translation>Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&apos;%1&apos; on the device will be replaced by &apos;%2&apos;, converted.</source>
        <translation>«&#xa0;%1&#xa0;» sur l&apos;appareil sera remplacé par «&#xa0;%2&#xa0;», converti.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; on the device will be replaced by &apos;%2&apos;.</source>
        <translation>«&#xa0;%1&#xa0;» sur l&apos;appareil sera remplacé par «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Replace &apos;%1&apos;%2 in %3 with the copy from this computer%4?</source>
        <translation>Remplacer «&#xa0;%1&#xa0;»%2 dans %3 par la copie de cet ordinateur%4&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace &apos;%1&apos;%2 in %3 with the device&apos;s copy%4?</source>
        <translation>Remplacer «&#xa0;%1&#xa0;»%2 dans %3 par la copie de l&apos;appareil%4&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos;%2 in %3 will be replaced by &apos;%4&apos;%5, converted.</source>
        <translation>«&#xa0;%1&#xa0;»%2 dans %3 sera remplacé par «&#xa0;%4&#xa0;»%5, converti.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;%1&apos;%2 in %3 will be replaced by &apos;%4&apos;%5.</source>
        <translation>«&#xa0;%1&#xa0;»%2 dans %3 sera remplacé par «&#xa0;%4&#xa0;»%5.</translation>
    </message>
</context>
<context>
    <name>CreateFolder</name>
    <message>
        <location filename="../src/app/dialogs/CreateFolder.ui" line="+14"/>
        <source>Create Folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Name of the new folder:</source>
        <translation>&amp;Nom du nouveau dossier&#xa0;:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Plain letters are kept; others become their nearest plain letters, and the name is cut to 24 characters</source>
        <translation>Les lettres simples sont conservées&#xa0;; les autres deviennent la lettre simple la plus proche, et le nom est coupé à 24 caractères</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close without a change (Esc)</source>
        <translation>Fermer sans modification (Échap)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use this name (Enter)</source>
        <translation>Utiliser ce nom (Entrée)</translation>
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
        <translation>Renommer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;New name for &apos;%1&apos;:</source>
        <translation>&amp;Nouveau nom pour «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Discover</name>
    <message>
        <location filename="../src/app/discovery/Discover.cpp" line="+90"/>
        <source>Another program on this computer holds UDP port %u, so no device can be found. Close that program, or enter the device&apos;s address.</source>
        <translation>Un autre programme de cet ordinateur occupe le port UDP %u, aucun appareil ne peut donc être trouvé. Fermez ce programme, ou saisissez l&apos;adresse de l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No device can be found: UDP port %u could not be opened (%s).</source>
        <translation>Aucun appareil ne peut être trouvé&#xa0;: impossible d&apos;ouvrir le port UDP %u (%s).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No device can be found: the discovery group could not be joined (%s).</source>
        <translation>Aucun appareil ne peut être trouvé&#xa0;: impossible de rejoindre le groupe de découverte (%s).</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <location filename="../src/engine/DeviceDelete.cpp" line="+17"/>
        <source>File %d of %d</source>
        <translation>Fichier %d sur %d</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deleted &apos;%s&apos;</source>
        <translation>«&#xa0;%s&#xa0;» supprimé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%s&apos; was not deleted: the device still lists it</source>
        <translation>«&#xa0;%s&#xa0;» n&apos;a pas été supprimé&#xa0;: l&apos;appareil le liste toujours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deleted %d items</source>
        <translation>%d éléments supprimés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deleted %d of %d items; the device still lists the others</source>
        <translation>%d éléments sur %d supprimés&#xa0;; l&apos;appareil liste toujours les autres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%s&apos; was not deleted: %s</source>
        <translation>«&#xa0;%s&#xa0;» n&apos;a pas été supprimé&#xa0;: %s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it still holds entries</source>
        <translation>il contient encore des entrées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the run had ended before it</source>
        <translation>l&apos;opération s&apos;était terminée avant d&apos;y arriver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its folder was not listed afterwards</source>
        <translation>son dossier n&apos;a pas été listé ensuite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - is a folder; it is deleted only with all it holds</source>
        <translation>%s - est un dossier&#xa0;; il n&apos;est supprimé qu&apos;avec tout son contenu</translation>
    </message>
    <message>
        <location filename="../src/engine/DeviceEdits.cpp" line="+20"/>
        <source>%s - is not a valid folder name</source>
        <translation>%s - n&apos;est pas un nom de dossier valide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - a folder name cannot hold &apos;/&apos;</source>
        <translation>%s - un nom de dossier ne peut pas contenir «&#xa0;/&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - no character of the name can be kept on the device</source>
        <translation>%s - aucun caractère du nom ne peut être conservé sur l&apos;appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A file or folder called &apos;%s&apos; already exists.  Please try another name.</source>
        <translation>Un fichier ou un dossier nommé «&#xa0;%s&#xa0;» existe déjà. Veuillez essayer un autre nom.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%s - no such file or folder on the device</source>
        <translation>%s - aucun fichier ni dossier de ce nom sur l&apos;appareil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device is not connected</source>
        <translation>L&apos;appareil n&apos;est pas connecté</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the listing was cancelled</source>
        <translation>la lecture du dossier a été annulée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%s&apos; could not be confirmed: %s</source>
        <translation>«&#xa0;%s&#xa0;» n&apos;a pas pu être confirmé&#xa0;: %s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created folder &apos;%s&apos;</source>
        <translation>Dossier «&#xa0;%s&#xa0;» créé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device did not create the folder &apos;%s&apos;</source>
        <translation>L&apos;appareil n&apos;a pas créé le dossier «&#xa0;%s&#xa0;»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Renamed &apos;%s&apos; to &apos;%s&apos;</source>
        <translation>«&#xa0;%s&#xa0;» renommé en «&#xa0;%s&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device did not rename &apos;%s&apos; to &apos;%s&apos;.</source>
        <translation>L&apos;appareil n&apos;a pas renommé «&#xa0;%s&#xa0;» en «&#xa0;%s&#xa0;».</translation>
    </message>
    <message>
        <location filename="../src/engine/DeviceFolders.cpp" line="+10"/>
        <source>%s - folder nesting too deep</source>
        <translation>%s - imbrication de dossiers trop profonde</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%s - the folder tree holds more than %s entries</source>
        <translation>%s - l&apos;arborescence contient plus de %s entrées</translation>
    </message>
    <message>
        <location filename="../src/engine/DownloadBatch.cpp" line="+31"/>
        <source>already here with the same size and date</source>
        <translation>déjà présent avec la même taille et la même date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%s - a link stands in its place in the destination, so nothing was saved into it</source>
        <translation>%s - un lien occupe sa place dans la destination, rien n&apos;y a donc été enregistré</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%s - the folder was moved or replaced during the download, so nothing more was saved into it</source>
        <translation>%s - le dossier a été déplacé ou remplacé pendant le téléchargement, rien de plus n&apos;y a donc été enregistré</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nothing in it was downloaded</source>
        <translation>rien de son contenu n&apos;a été téléchargé</translation>
    </message>
    <message>
        <location filename="../src/engine/DownloadFile.cpp" line="+23"/>
        <source>the copy already here was kept</source>
        <translation>la copie déjà présente a été conservée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing of it was kept</source>
        <translation>rien n&apos;en a été conservé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device lists no date to the second for it, so it cannot be shown to be the same.</source>
        <translation>L&apos;appareil n&apos;indique pas de date à la seconde près, on ne peut donc pas montrer qu&apos;il s&apos;agit du même fichier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the device sent %llu bytes where it listed %llu</source>
        <translation>l&apos;appareil a envoyé %llu octets alors qu&apos;il en listait %llu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%s - the device sent no data for this file, listed with %s; nothing was saved</source>
        <translation>%s - l&apos;appareil n&apos;a envoyé aucune donnée pour ce fichier, listé avec %s&#xa0;; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - a folder of that name is in the destination, so the file was not saved</source>
        <translation>%s - un dossier de ce nom se trouve dans la destination, le fichier n&apos;a donc pas été enregistré</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the disk is full, so the download stopped here</source>
        <translation>le disque est plein, le téléchargement s&apos;est donc arrêté ici</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - left behind by a download that never ended, and removed now</source>
        <translation>%s - laissé par un téléchargement jamais terminé, et supprimé maintenant</translation>
    </message>
    <message>
        <location filename="../src/engine/DownloadPlan.cpp" line="+17"/>
        <source>Reading Folder Contents</source>
        <translation>Lecture du contenu du dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%llu files, %s so far</source>
        <translation>%llu fichiers, %s jusqu&apos;ici</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%s - the device did not list this folder, so nothing in it was downloaded</source>
        <translation>%s - l&apos;appareil n&apos;a pas listé ce dossier, rien de son contenu n&apos;a donc été téléchargé</translation>
    </message>
    <message>
        <location filename="../src/engine/UploadBatch.cpp" line="+15"/>
        <source>This folder is read only.</source>
        <translation>Ce dossier est en lecture seule.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the device&apos;s copy was kept</source>
        <translation>la copie de l&apos;appareil a été conservée</translation>
    </message>
    <message>
        <location filename="../src/engine/UploadPlan.cpp" line="+21"/>
        <source>The device&apos;s copy is older than yours.</source>
        <translation>La copie de l&apos;appareil est plus ancienne que la vôtre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The date of the device&apos;s copy cannot be compared with yours.</source>
        <translation>La date de la copie de l&apos;appareil ne peut pas être comparée à la vôtre.</translation>
    </message>
    <message>
        <location filename="../src/engine/UploadSend.cpp" line="+20"/>
        <source>not found on the device after the upload</source>
        <translation>introuvable sur l&apos;appareil après l&apos;envoi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the device could not be listed to check it (%s)</source>
        <translation>impossible de lister l&apos;appareil pour le vérifier (%s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the check was cancelled</source>
        <translation>la vérification a été annulée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>converted to 16-bit WAV, sent as %s</source>
        <translation>converti en WAV 16 bits, envoyé sous le nom %s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>already on the device: same size, and the device&apos;s copy is not older</source>
        <translation>déjà sur l&apos;appareil&#xa0;: même taille, et la copie de l&apos;appareil n&apos;est pas plus ancienne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>already on the device: same size once converted, and the device&apos;s copy is not older</source>
        <translation>déjà sur l&apos;appareil&#xa0;: même taille une fois converti, et la copie de l&apos;appareil n&apos;est pas plus ancienne</translation>
    </message>
    <message>
        <location filename="../src/engine/ImportBatch.cpp" line="+19"/>
        <source>The device gives no ID, so its recordings could not be told apart from those of another device; nothing was imported</source>
        <translation>L&apos;appareil ne donne pas d&apos;identifiant, ses enregistrements ne pourraient donc pas être distingués de ceux d&apos;un autre appareil&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The device did not list its root folder; nothing was imported</source>
        <translation>L&apos;appareil n&apos;a pas listé son dossier racine&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Imported %s, %s; %s imported before</source>
        <translation>Importés&#xa0;: %s, %s&#xa0;; importés auparavant&#xa0;: %s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would import %s, %s; %s imported before</source>
        <translation>À importer&#xa0;: %s, %s&#xa0;; importés auparavant&#xa0;: %s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%s new recording</source>
        <translation>%s nouvel enregistrement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%s new recordings</source>
        <translation>%s nouveaux enregistrements</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s deleted from the library, not fetched again</source>
        <translation>supprimés de la bibliothèque, non récupérés à nouveau&#xa0;: %s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not recorded as imported: it is not the file the device listed</source>
        <translation>non enregistré comme importé&#xa0;: ce n&apos;est pas le fichier que l&apos;appareil a listé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not fetched: the import records could not be read</source>
        <translation>non récupéré&#xa0;: le registre des imports n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <location filename="../src/engine/ImportRemoval.cpp" line="+26"/>
        <source>Nothing was removed from the device: the import did not end without failures</source>
        <translation>Rien n&apos;a été retiré de l&apos;appareil&#xa0;: l&apos;import ne s&apos;est pas terminé sans échec</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - kept: its size or date changed on the device since it was imported</source>
        <translation>%s - conservé&#xa0;: sa taille ou sa date a changé sur l&apos;appareil depuis son import</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%s - kept: the library copy no longer matches what was imported</source>
        <translation>%s - conservé&#xa0;: la copie de la bibliothèque ne correspond plus à ce qui a été importé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%s - kept: a second read from the device differs from the library copy</source>
        <translation>%s - conservé&#xa0;: une seconde lecture depuis l&apos;appareil diffère de la copie de la bibliothèque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - kept: %s</source>
        <translation>%s - conservé&#xa0;: %s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not checked, as the removal stopped before it</source>
        <translation>non vérifié, le retrait s&apos;étant arrêté avant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>verified, but the removal was not confirmed</source>
        <translation>vérifié, mais le retrait n&apos;a pas été confirmé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%s - its library copy matches; would be read again, and removed if that read matches</source>
        <translation>%s - sa copie dans la bibliothèque correspond&#xa0;; serait relu, et retiré si cette lecture correspond</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%s - would be imported, read again, and removed if that read matches</source>
        <translation>%s - serait importé, relu, et retiré si cette lecture correspond</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - removed, verified</source>
        <translation>%s - retiré, vérifié</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove %s, %s, from the device? Each was read twice and matches its copy in the library.</source>
        <translation>Retirer %s, %s, de l&apos;appareil&#xa0;? Chacun a été lu deux fois et correspond à sa copie dans la bibliothèque.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Removed %s, %s, from the device; %zu kept</source>
        <translation>Retirés de l&apos;appareil&#xa0;: %s, %s&#xa0;; conservés&#xa0;: %zu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would remove %s, %s, from the device; %zu kept</source>
        <translation>À retirer de l&apos;appareil&#xa0;: %s, %s&#xa0;; conservés&#xa0;: %zu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%zu verified recording</source>
        <translation>%zu enregistrement vérifié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%zu verified recordings</source>
        <translation>%zu enregistrements vérifiés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its folder could not be listed again to check it</source>
        <translation>son dossier n&apos;a pas pu être listé à nouveau pour le vérifier</translation>
    </message>
    <message>
        <location filename="../src/engine/UploadCollect.cpp" line="+19"/>
        <source>a folder of that name is on the device, so the file was not sent</source>
        <translation>un dossier de ce nom se trouve sur l&apos;appareil, le fichier n&apos;a donc pas été envoyé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file of that name is on the device, so the folder was not sent</source>
        <translation>un fichier de ce nom se trouve sur l&apos;appareil, le dossier n&apos;a donc pas été envoyé</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/app/dialogs/HelpWindow.cpp" line="+22"/>
        <source>Quillbox Help</source>
        <translation>Aide de Quillbox</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How to use Quillbox; links open in the browser</source>
        <translation>Comment utiliser Quillbox ; les liens s&apos;ouvrent dans le navigateur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close this window (Esc)</source>
        <translation>Fermer cette fenêtre (Échap)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Help cannot be shown</source>
        <translation>Impossible d&apos;afficher l&apos;aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The help page (%1) is not installed with this copy of Quillbox.</source>
        <translation>La page d&apos;aide (%1) n&apos;est pas installée avec cette copie de Quillbox.</translation>
    </message>
</context>
<context>
    <name>LocalPaths</name>
    <message>
        <location filename="../src/core/local/LocalPaths.cpp" line="+9"/>
        <source>the device gave no name, so nothing was saved</source>
        <translation>l&apos;appareil n&apos;a donné aucun nom, rien n&apos;a donc été enregistré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name stands for a folder itself, so nothing was saved</source>
        <translation>le nom désigne un dossier lui-même, rien n&apos;a donc été enregistré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name holds &quot;/&quot; and would be saved outside the chosen folder, so nothing was saved</source>
        <translation>le nom contient «&#xa0;/&#xa0;» et serait enregistré hors du dossier choisi, rien n&apos;a donc été enregistré</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the name ends in &quot;\&quot;, which device paths read as a separator, so nothing was saved</source>
        <translation>le nom se termine par «&#xa0;\&#xa0;», que les chemins de l&apos;appareil lisent comme un séparateur, rien n&apos;a donc été enregistré</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the name holds a NUL byte, so nothing was saved</source>
        <translation>le nom contient un octet NUL, rien n&apos;a donc été enregistré</translation>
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
        <translation>Se &amp;connecter</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+164"/>
        <source>Connect to a device, or disconnect from it</source>
        <translation>Se connecter à un appareil, ou s&apos;en déconnecter</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+194"/>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>Go up one folder (Alt+Left, Backspace)</source>
        <translation>Remonter d&apos;un dossier (Alt+Gauche, Retour arrière)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Create F&amp;older</source>
        <translation>Créer un d&amp;ossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make a new folder here (Ctrl+Shift+N)</source>
        <translation>Créer un nouveau dossier ici (Ctrl+Maj+N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create Folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+170"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="-169"/>
        <source>Delete the selected files and folders from the device (Del)</source>
        <translation>Supprimer de l&apos;appareil les fichiers et dossiers sélectionnés (Suppr)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Upload</source>
        <translation>&amp;Envoyer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+140"/>
        <source>Send files or folders from this computer to this folder</source>
        <translation>Envoyer des fichiers ou des dossiers de cet ordinateur vers ce dossier</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do&amp;wnload</source>
        <translation>&amp;Télécharger</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+137"/>
        <source>Copy the selected files and folders to this computer</source>
        <translation>Copier les fichiers et dossiers sélectionnés sur cet ordinateur</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>I&amp;mport</source>
        <translation>I&amp;mporter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy every recording not imported before into the library folder (Ctrl+I)</source>
        <translation>Copier dans le dossier de la bibliothèque chaque enregistrement non encore importé (Ctrl+I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import New Recordings</source>
        <translation>Importer les nouveaux enregistrements</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>O&amp;pacity</source>
        <translation>O&amp;pacité</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>How opaque the window is</source>
        <translation>Degré d&apos;opacité de la fenêtre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window opacity</source>
        <translation>Opacité de la fenêtre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The device folder shown below</source>
        <translation>Le dossier de l&apos;appareil affiché ci-dessous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current folder</source>
        <translation>Dossier actuel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The files and folders of the device folder; right-click for what you can do with them</source>
        <translation>Les fichiers et dossiers du dossier de l&apos;appareil&#xa0;; un clic droit montre ce que vous pouvez en faire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder contents</source>
        <translation>Contenu du dossier</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>What Quillbox did last</source>
        <translation>Dernière action de Quillbox</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press the &apos;Connect&apos; button to begin</source>
        <translation>Appuyez sur le bouton «&#xa0;Se connecter&#xa0;» pour commencer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dev&amp;ice</source>
        <translation>Appare&amp;il</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Connect...</source>
        <translation>Se &amp;connecter...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Upload...</source>
        <translation>&amp;Envoyer...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do&amp;wnload...</source>
        <translation>&amp;Télécharger...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the connection and end Quillbox</source>
        <translation>Fermer la connexion et quitter Quillbox</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;New Folder...</source>
        <translation>&amp;Nouveau dossier...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make a new folder here</source>
        <translation>Créer un nouveau dossier ici</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Rename...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give the selected file or folder another name</source>
        <translation>Donner un autre nom au fichier ou au dossier sélectionné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete the selected files and folders from the device</source>
        <translation>Supprimer de l&apos;appareil les fichiers et dossiers sélectionnés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select every file and folder shown</source>
        <translation>Sélectionner tous les fichiers et dossiers affichés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Go up one folder</source>
        <translation>Remonter d&apos;un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Re&amp;fresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read this folder from the device again</source>
        <translation>Relire ce dossier depuis l&apos;appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show what is in the selected folder (Enter)</source>
        <translation>Afficher le contenu du dossier sélectionné (Entrée)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>F&amp;olders First</source>
        <translation>&amp;Dossiers en premier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List folders before files, whichever column sorts the rows</source>
        <translation>Lister les dossiers avant les fichiers, quelle que soit la colonne de tri</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import New Recordings</source>
        <translation>&amp;Importer les nouveaux enregistrements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy every recording not imported before into the library folder</source>
        <translation>Copier dans le dossier de la bibliothèque chaque enregistrement non encore importé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import &amp;Deleted Recordings Again</source>
        <translation>Réimporter les enregistrements &amp;supprimés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import the new recordings, and again those deleted from the library folder</source>
        <translation>Importer les nouveaux enregistrements, et à nouveau ceux supprimés du dossier de la bibliothèque</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove Imported Recordings from the Device</source>
        <translation>&amp;Retirer de l&apos;appareil les enregistrements importés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After an import without failures, remove from the device each recording whose copy is proven whole</source>
        <translation>Après un import sans échec, retirer de l&apos;appareil chaque enregistrement dont la copie est prouvée intacte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose &amp;Library Folder...</source>
        <translation>Choisir le dossier de la &amp;bibliothèque...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the folder the recordings are imported into</source>
        <translation>Choisir le dossier dans lequel les enregistrements sont importés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quillbox &amp;Help</source>
        <translation>&amp;Aide de Quillbox</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How to connect, and what to do when no device is found</source>
        <translation>Comment se connecter, et que faire quand aucun appareil n&apos;est trouvé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About Quillbox</source>
        <translation>À &amp;propos de Quillbox</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version and licence of Quillbox</source>
        <translation>Version et licence de Quillbox</translation>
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
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+37"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>NameClash</name>
    <message>
        <location filename="../src/app/dialogs/NameClash.ui" line="+14"/>
        <source>Same Name on the Device</source>
        <translation>Même nom sur l&apos;appareil</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These files would reach the device under one name, and each would replace the one before it.</source>
        <translation>Ces fichiers arriveraient sur l&apos;appareil sous un même nom, et chacun remplacerait le précédent.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The files that share a name on the device, and the distinct names they would get</source>
        <translation>Les fichiers qui partagent un nom sur l&apos;appareil, et les noms distincts qu&apos;ils recevraient</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Files with the same name</source>
        <translation>Fichiers portant le même nom</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name on the device</source>
        <translation>Nom sur l&apos;appareil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Distinct name</source>
        <translation>Nom distinct</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Do you want to give the later files the distinct names shown, or cancel the upload?</source>
        <translation>Voulez-vous donner aux fichiers suivants les noms distincts affichés, ou annuler l&apos;envoi&#xa0;?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel the upload: nothing is sent</source>
        <translation>Annuler l&apos;envoi&#xa0;: rien n&apos;est envoyé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Send the later files under the distinct names shown</source>
        <translation>Envoyer les fichiers suivants sous les noms distincts affichés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give distinct names</source>
        <translation>Donner des noms distincts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Give &amp;Distinct Names</source>
        <translation>Donner des noms &amp;distincts</translation>
    </message>
</context>
<context>
    <name>ProgressController</name>
    <message>
        <location filename="../src/app/dialogs/ProgressController.cpp" line="+27"/>
        <source>The device has not answered for %d s</source>
        <translation>L&apos;appareil n&apos;a pas répondu depuis %d s</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <location filename="../src/app/dialogs/ProgressView.ui" line="+30"/>
        <source>How much of the operation is done</source>
        <translation>La part de l&apos;opération déjà effectuée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the operation (Esc)</source>
        <translation>Arrêter l&apos;opération (Échap)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <location filename="../src/core/records/ImportRecords.cpp" line="+21"/>
        <source>%s - the import records were written by a newer version of Quillbox (format %s); this version reads format %s</source>
        <translation>%s - le registre des imports a été écrit par une version plus récente de Quillbox (format %s)&#xa0;; cette version lit le format %s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%s - not recorded as imported: the copy has no checksum</source>
        <translation>%s - non enregistré comme importé&#xa0;: la copie n&apos;a pas de somme de contrôle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - not recorded as imported: the copy has no local path</source>
        <translation>%s - non enregistré comme importé&#xa0;: la copie n&apos;a pas de chemin local</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The import records are not open</source>
        <translation>Le registre des imports n&apos;est pas ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The import records have no place: the program&apos;s data folder could not be made</source>
        <translation>Le registre des imports n&apos;a pas d&apos;emplacement&#xa0;: le dossier de données du programme n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <location filename="../src/core/records/RecordsDatabase.cpp" line="+10"/>
        <source>%s - the import records are in use by another program; try again when it is done</source>
        <translation>%s - le registre des imports est utilisé par un autre programme&#xa0;; réessayez quand il aura terminé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%s - the import records are damaged or no database</source>
        <translation>%s - le registre des imports est endommagé ou n&apos;est pas une base de données</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - the import records cannot grow: the disk is full</source>
        <translation>%s - le registre des imports ne peut plus grandir&#xa0;: le disque est plein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - the import records cannot be written here</source>
        <translation>%s - le registre des imports ne peut pas être écrit ici</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - the import records cannot be opened</source>
        <translation>%s - le registre des imports ne peut pas être ouvert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s - the import records failed: %s</source>
        <translation>%s - échec du registre des imports&#xa0;: %s</translation>
    </message>
</context>
<context>
    <name>SelectController</name>
    <message>
        <location filename="../src/app/dialogs/SelectController.cpp" line="+35"/>
        <source>Searching for devices...</source>
        <translation>Recherche d&apos;appareils...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No device has answered yet. Press Help to see what can keep a device from being found.</source>
        <translation>Aucun appareil n&apos;a encore répondu. Appuyez sur Aide pour voir ce qui peut empêcher de trouver un appareil.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Devices cannot be searched for on this computer. Enter the device&apos;s address.</source>
        <translation>Impossible de rechercher des appareils sur cet ordinateur. Saisissez l&apos;adresse de l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No found device has &apos;%1&apos; in its name or address.</source>
        <translation>Aucun appareil trouvé n&apos;a «&#xa0;%1&#xa0;» dans son nom ou son adresse.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+389"/>
        <source>No devices were found</source>
        <translation>Aucun appareil n&apos;a été trouvé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you wish to try manually entering an IP address?</source>
        <translation>Voulez-vous essayer de saisir une adresse IP à la main&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SelectView</name>
    <message>
        <location filename="../src/app/dialogs/SelectView.ui" line="+14"/>
        <source>Connect to Device</source>
        <translation>Connexion à un appareil</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Connect to one of the devices that answered on the local network</source>
        <translation>Se connecter à l&apos;un des appareils qui ont répondu sur le réseau local</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use a found device</source>
        <translation>Utiliser un appareil trouvé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use a device &amp;found on the network</source>
        <translation>Utiliser un appareil &amp;trouvé sur le réseau</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fil&amp;ter:</source>
        <translation>&amp;Filtre&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show only the devices whose name or address holds this text; the arrow keys choose among them</source>
        <translation>N&apos;afficher que les appareils dont le nom ou l&apos;adresse contient ce texte&#xa0;; les flèches permettent de choisir parmi eux</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filter the found devices</source>
        <translation>Filtrer les appareils trouvés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name or address</source>
        <translation>Nom ou adresse</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The devices that answered on the local network, with their addresses</source>
        <translation>Les appareils qui ont répondu sur le réseau local, avec leurs adresses</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Found devices</source>
        <translation>Appareils trouvés</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Ask the local network for devices again</source>
        <translation>Interroger de nouveau le réseau local</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refresh the device list</source>
        <translation>Actualiser la liste des appareils</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Refresh</source>
        <translation>Actualise&amp;r</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Connect to a device by its IPv4 address</source>
        <translation>Se connecter à un appareil par son adresse IPv4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter the address</source>
        <translation>Saisir l&apos;adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Enter the device&apos;s IP address</source>
        <translation>&amp;Saisir l&apos;adresse IP de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>First part of the device&apos;s address (0 to 255); pasting a whole address fills all four parts</source>
        <translation>Première partie de l&apos;adresse de l&apos;appareil (0 à 255)&#xa0;; coller une adresse complète remplit les quatre parties</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address, first part</source>
        <translation>Adresse, première partie</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Second part of the device&apos;s address (0 to 255)</source>
        <translation>Deuxième partie de l&apos;adresse de l&apos;appareil (0 à 255)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address, second part</source>
        <translation>Adresse, deuxième partie</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Third part of the device&apos;s address (0 to 255)</source>
        <translation>Troisième partie de l&apos;adresse de l&apos;appareil (0 à 255)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address, third part</source>
        <translation>Adresse, troisième partie</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Fourth part of the device&apos;s address (0 to 255)</source>
        <translation>Quatrième partie de l&apos;adresse de l&apos;appareil (0 à 255)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address, fourth part</source>
        <translation>Adresse, quatrième partie</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Show what can keep a device from being found</source>
        <translation>Montrer ce qui peut empêcher de trouver un appareil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Close without connecting (Esc)</source>
        <translation>Fermer sans se connecter (Échap)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Connect to the chosen device</source>
        <translation>Se connecter à l&apos;appareil choisi</translation>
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
        <translation>le fichier présent n&apos;a pas pu être lu au démarrage, il n&apos;a donc pas été remplacé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the values would not read back as they are, so nothing was written</source>
        <translation>les valeurs ne se reliraient pas telles quelles, rien n&apos;a donc été écrit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>something other than a settings file of yours stands there, so it was kept</source>
        <translation>autre chose qu&apos;un de vos fichiers de paramètres se trouve là, il a donc été conservé</translation>
    </message>
</context>
<context>
    <name>TableRows</name>
    <message>
        <location filename="../src/app/controller/TableRows.cpp" line="+22"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported</source>
        <translation>Importé</translation>
    </message>
    <message>
        <location line="+281"/>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%s file</source>
        <translation>Fichier %s</translation>
    </message>
</context>
<context>
    <name>TcpSocket</name>
    <message>
        <location filename="../src/net/TcpSocket.cpp" line="+29"/>
        <source>The device refused the connection: is its file server running?</source>
        <translation>L&apos;appareil a refusé la connexion&#xa0;: son serveur de fichiers fonctionne-t-il&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device closed the connection</source>
        <translation>L&apos;appareil a fermé la connexion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The address could not be found</source>
        <translation>L&apos;adresse est introuvable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device did not answer in time</source>
        <translation>L&apos;appareil n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>The connection failed: %1</source>
        <translation>La connexion a échoué&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <location filename="../src/core/local/TextFormat.cpp" line="+141"/>
        <source>and %zu more</source>
        <translation>et %zu de plus</translation>
    </message>
</context>
<context>
    <name>TransferRate</name>
    <message>
        <location filename="../src/engine/TransferRate.cpp" line="+58"/>
        <source>%s, %s left</source>
        <translation>%s, encore %s</translation>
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
        <translation>aucune interface réseau pour rejoindre le groupe</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/app/main.cpp" line="+32"/>
        <source>Browse and transfer files on a handheld device over the local network.</source>
        <translation>Parcourir et transférer les fichiers d&apos;un appareil portable par le réseau local.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>quillbox: %1
Try &apos;quillbox --help&apos; for the options.
</source>
        <translation>quillbox: %1
Essayez «&#xa0;quillbox --help&#xa0;» pour voir les options.
</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>it takes no file or other argument, only options (given: %1)</source>
        <translation>il n&apos;accepte ni fichier ni autre argument, seulement des options (donné&#xa0;: %1)</translation>
    </message>
</context>
</TS>
