<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CCorvaleApp</name>
    <message>
        <location filename="../ui/app/CorvaleApp.cpp" line="146"/>
        <location filename="../ui/app/CorvaleApp.cpp" line="250"/>
        <location filename="../ui/app/CorvaleApp.cpp" line="320"/>
        <location filename="../ui/app/CorvaleApp.cpp" line="440"/>
        <source>Tallymere</source>
        <translation>Tallymere</translation>
    </message>
    <message>
        <location filename="../ui/app/CorvaleApp.cpp" line="148"/>
        <source>The document &quot;%1&quot; could not be opened, so Tallymere will close.</source>
        <translation>Le document « %1 » n&apos;a pas pu être ouvert; Tallymere va donc se fermer.</translation>
    </message>
    <message>
        <location filename="../ui/app/CorvaleApp.cpp" line="218"/>
        <source>The settings folder &quot;%1&quot; cannot be written, so this window will not save its figures to your settings.</source>
        <translation>Le dossier des réglages « %1 » ne peut pas être modifié; cette fenêtre n&apos;enregistrera donc pas ses chiffres dans vos réglages.</translation>
    </message>
    <message>
        <location filename="../ui/app/CorvaleApp.cpp" line="223"/>
        <source>&quot;%1&quot; is not a regular file, so this window will not save its figures to your settings.</source>
        <translation>« %1 » n&apos;est pas un fichier ordinaire; cette fenêtre n&apos;enregistrera donc pas ses chiffres dans vos réglages.</translation>
    </message>
    <message>
        <location filename="../ui/app/CorvaleApp.cpp" line="228"/>
        <source>&quot;%1&quot; is a link to a file that does not exist, so this window will not save its figures to your settings.</source>
        <translation>« %1 » est un lien vers un fichier qui n&apos;existe pas; cette fenêtre n&apos;enregistrera donc pas ses chiffres dans vos réglages.</translation>
    </message>
    <message>
        <location filename="../ui/app/CorvaleApp.cpp" line="233"/>
        <source>&quot;%1&quot; is a link to a file of another user&apos;s, so this window will not save its figures to your settings.</source>
        <translation>« %1 » est un lien vers un fichier d&apos;un autre utilisateur; cette fenêtre n&apos;enregistrera donc pas ses chiffres dans vos réglages.</translation>
    </message>
    <message>
        <location filename="../ui/app/CorvaleApp.cpp" line="238"/>
        <source>Another Tallymere is already using your settings, so this window will not save its figures to them.</source>
        <translation>Un autre Tallymere utilise déjà vos réglages; cette fenêtre n&apos;y enregistrera donc pas ses chiffres.</translation>
    </message>
    <message>
        <location filename="../ui/app/CorvaleApp.cpp" line="242"/>
        <source>To keep what you do here, save it to a file with File &quot;Save As...&quot;.</source>
        <translation>Pour conserver votre travail, enregistrez-le dans un fichier avec Fichier « Enregistrer sous... ».</translation>
    </message>
    <message>
        <location filename="../ui/app/CorvaleApp.cpp" line="245"/>
        <source>If no other Tallymere is running, the lock &quot;%1&quot; was left by one that did not end (on another computer, say): remove that file and start Tallymere again. A lock left on another computer is taken over by itself once it is an hour old.</source>
        <translation>Si aucun autre Tallymere n&apos;est ouvert, le verrou « %1 » a été laissé par un programme qui ne s&apos;est pas terminé (sur un autre ordinateur, par exemple) : supprimez ce fichier et relancez Tallymere. Un verrou laissé sur un autre ordinateur est repris automatiquement une fois vieux d&apos;une heure.</translation>
    </message>
    <message>
        <location filename="../ui/app/CorvaleApp.cpp" line="313"/>
        <source>tallymere: your settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>tallymere : vos réglages n&apos;ont pas pu être enregistrés dans « %1 » : %2</translation>
    </message>
    <message>
        <location filename="../ui/app/CorvaleApp.cpp" line="321"/>
        <source>Your settings could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Vos réglages n&apos;ont pas pu être enregistrés dans « %1 » : %2.</translation>
    </message>
    <message>
        <location filename="../ui/app/CorvaleApp.cpp" line="323"/>
        <source>Tallymere keeps your figures and tries again at the next save and when it closes.</source>
        <translation>Tallymere garde vos chiffres et réessaiera au prochain enregistrement et à sa fermeture.</translation>
    </message>
    <message>
        <location filename="../ui/app/CorvaleApp.cpp" line="427"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <location filename="../ui/app/CorvaleApp.cpp" line="428"/>
        <source>%1 - Tallymere</source>
        <translation>%1 - Tallymere</translation>
    </message>
</context>
<context>
    <name>QSettingsStore</name>
    <message>
        <location filename="../ui/platform/QSettingsStore.cpp" line="65"/>
        <source>another program held its lock &quot;%1&quot; too long</source>
        <translation>un autre programme a gardé son verrou « %1 » trop longtemps</translation>
    </message>
    <message>
        <location filename="../ui/platform/QSettingsStore.cpp" line="71"/>
        <source>its lock &quot;%1&quot; could not be made</source>
        <translation>son verrou « %1 » n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <location filename="../ui/platform/QSettingsStore.cpp" line="85"/>
        <source>its lock &quot;%1&quot; is not a regular file of yours</source>
        <translation>son verrou « %1 » n&apos;est pas un de vos fichiers ordinaires</translation>
    </message>
    <message>
        <location filename="../ui/platform/QSettingsStore.cpp" line="230"/>
        <location filename="../ui/platform/QSettingsStore.cpp" line="409"/>
        <source>the file cannot be written</source>
        <translation>le fichier ne peut pas être modifié</translation>
    </message>
</context>
</TS>
