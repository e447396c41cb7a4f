<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnswerKey</name>
    <message>
        <source>%1 (accept %2 to %3)</source>
        <translation>%1 (gelten lassen: %2 bis %3)</translation>
    </message>
    <message>
        <source>%1 %2%3, zero error %4%5%3, %6 </source>
        <translation>%1 %2%3, Nullpunktfehler %4%5%3, %6 </translation>
    </message>
    <message>
        <source>%1%2 (accept %3 to %4)</source>
        <translation>%1%2 (gelten lassen: %3 bis %4)</translation>
    </message>
</context>
<context>
    <name>BalancePage</name>
    <message>
        <source>Click &apos;Copy&apos; to copy the scale unto clipboard so it can be pasted into a word document or &apos;Click and Drag&apos; over the area you want copied.</source>
        <translation>„Kopieren“ legt die Skala in die Zwischenablage; oder mit der Maus über den gewünschten Teil ziehen.</translation>
    </message>
    <message>
        <source>plottbbt</source>
        <translation>plottbbt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Show &amp;Sliders</source>
        <translation>Gewichte &amp;zeigen</translation>
    </message>
    <message>
        <source>Top Beam Rider</source>
        <translation>Laufgewicht am oberen Balken</translation>
    </message>
    <message>
        <source>Middle Beam Rider</source>
        <translation>Laufgewicht am mittleren Balken</translation>
    </message>
    <message>
        <source>Bottom Beam Rider</source>
        <translation>Laufgewicht am unteren Balken</translation>
    </message>
    <message>
        <source>Triple Beam Balance</source>
        <translation>Dreibalkenwaage</translation>
    </message>
    <message>
        <source>Total is </source>
        <translation>Gesamt: </translation>
    </message>
</context>
<context>
    <name>CaliperPage</name>
    <message>
        <source>Reading</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Least Count: </source>
        <translation>Ablesegenauigkeit: </translation>
    </message>
    <message>
        <source>Pixels per mm: 20</source>
        <translation>Pixel pro mm: 20</translation>
    </message>
    <message>
        <source>Zero Error: 0</source>
        <translation>Nullpunktfehler: 0</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Show Jaws</source>
        <translation>Messschenkel zeigen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Pixels per mm: </source>
        <translation>Pixel pro mm: </translation>
    </message>
    <message>
        <source>Zero Error: </source>
        <translation>Nullpunktfehler: </translation>
    </message>
    <message>
        <source>Least Count</source>
        <translation>Ablesegenauigkeit</translation>
    </message>
    <message>
        <source>Pixels per mm</source>
        <translation>Pixel pro mm</translation>
    </message>
    <message>
        <source>Zero Error</source>
        <translation>Nullpunktfehler</translation>
    </message>
    <message>
        <source>Vernier Caliper</source>
        <translation>Messschieber mit Nonius</translation>
    </message>
    <message>
        <source>Picture Across</source>
        <translation>Bild waagerecht</translation>
    </message>
    <message>
        <source>Picture Down</source>
        <translation>Bild senkrecht</translation>
    </message>
    <message>
        <source>%1 mm (%2 divisions over %3 mm)</source>
        <translation>%1 mm (%2 Teilstriche auf %3 mm)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>The file&apos;s format: %1.</source>
        <translation>Das Format der Datei: %1.</translation>
    </message>
    <message>
        <source>--seed: &quot;%1&quot; is not a whole number from 0 to %2</source>
        <translation>--seed: „%1“ ist keine ganze Zahl von 0 bis %2</translation>
    </message>
    <message>
        <source>--paper: &quot;%1&quot; is not a4 or letter</source>
        <translation>--paper: „%1“ ist weder a4 noch letter</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not a count from 0 to %3</source>
        <translation>--%1: „%2“ ist keine Anzahl von 0 bis %3</translation>
    </message>
    <message>
        <source>no exercises: every count is 0</source>
        <translation>keine Aufgaben: jede Anzahl ist 0</translation>
    </message>
    <message>
        <source>--title: longer than %1 characters</source>
        <translation>--title: länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>--title: holds a control character</source>
        <translation>--title: enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>no file to write: give -o %1</source>
        <translation>keine Datei zum Schreiben: -o %1 angeben</translation>
    </message>
    <message>
        <source>--format: &quot;%1&quot; is not %2</source>
        <translation>--format: „%1“ ist nicht %2</translation>
    </message>
    <message>
        <source>-o: &quot;%1&quot; does not end in %2: give --format %3</source>
        <translation>-o: „%1“ endet nicht auf %2: --format %3 angeben</translation>
    </message>
    <message>
        <source>Exercises of the ruler (0 to 30).</source>
        <translation>Aufgaben zum Lineal (0 bis 30).</translation>
    </message>
    <message>
        <source>Exercises of the graduated cylinder (0 to 30).</source>
        <translation>Aufgaben zum Messzylinder (0 bis 30).</translation>
    </message>
    <message>
        <source>Exercises of the triple beam balance (0 to 30).</source>
        <translation>Aufgaben zur Dreibalkenwaage (0 bis 30).</translation>
    </message>
    <message>
        <source>Exercises of the thermometer (0 to 30).</source>
        <translation>Aufgaben zum Thermometer (0 bis 30).</translation>
    </message>
    <message>
        <source>Exercises of the vernier caliper (0 to 30).</source>
        <translation>Aufgaben zum Messschieber (0 bis 30).</translation>
    </message>
    <message>
        <source>The set&apos;s number (0 to 4294967295): the same number makes the same set. A new one when not given.</source>
        <translation>Die Nummer des Satzes (0 bis 4294967295): dieselbe Nummer ergibt denselben Satz. Ohne Angabe eine neue.</translation>
    </message>
    <message>
        <source>a4 or letter; the locale&apos;s paper when not given.</source>
        <translation>a4 oder letter; ohne Angabe das Papier des Gebietsschemas.</translation>
    </message>
    <message>
        <source>The sheet&apos;s title, as plain text (&quot;Reading Instruments&quot;).</source>
        <translation>Der Titel des Blatts, als reiner Text („Messgeräte ablesen“).</translation>
    </message>
    <message>
        <source>Leaves out the Name line.</source>
        <translation>Lässt die Zeile für den Namen weg.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe und beendet das Programm.</translation>
    </message>
    <message>
        <source>Usage: %1 %2 [options] %3-o %4</source>
        <translation>Aufruf: %1 %2 [Optionen] %3-o %4</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>Makes a worksheet of reading exercises from the pages&apos; start-up settings, with its answer
key, and prints the file&apos;s path. Needs no display. Without a count, 4 of each instrument.</source>
        <translation>Erstellt ein Arbeitsblatt mit Ableseaufgaben aus den Starteinstellungen der Seiten, mit seinen
Lösungen, und gibt den Pfad der Datei aus. Braucht keinen Bildschirm. Ohne Anzahl 4 je Messgerät.</translation>
    </message>
    <message>
        <source>Makes a quiz bank of the same exercises as the worksheet verb, each question with its
picture and its answer, and prints the file&apos;s path. Needs no display. The format is
--format&apos;s, or the file&apos;s ending: .xml a Moodle XML bank, .zip a QTI 2.1 package.</source>
        <translation>Erstellt eine Fragensammlung mit denselben Aufgaben wie „worksheet“, jede Frage mit ihrem
Bild und ihrer Antwort, und gibt den Pfad der Datei aus. Braucht keinen Bildschirm. Das Format
bestimmt --format oder die Endung der Datei: .xml eine Moodle-XML-Sammlung, .zip ein QTI-2.1-Paket.</translation>
    </message>
    <message>
        <source>Draws a ruler, a graduated cylinder or burette, a triple beam balance, a
thermometer and a vernier caliper, ready to copy to the clipboard and paste
into a worksheet.
Qt&apos;s own options (-platform, -display, -style, -reverse and others) work too.</source>
        <translation>Zeichnet ein Lineal, einen Messzylinder oder eine Bürette, eine Dreibalkenwaage, ein
Thermometer und einen Messschieber, bereit zum Kopieren in die Zwischenablage und
zum Einfügen in ein Arbeitsblatt.
Auch Qts eigene Optionen (-platform, -display, -style, -reverse und andere) wirken.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version und beendet das Programm.</translation>
    </message>
    <message>
        <source>%1: ignoring the arguments after the options: %2
</source>
        <translation>%1: die Argumente nach den Optionen werden übergangen: %2
</translation>
    </message>
    <message>
        <source>pondaril: no display available (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>pondaril: kein Bildschirm verfügbar (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)</translation>
    </message>
    <message>
        <source>pondaril: cannot open the display %1</source>
        <translation>pondaril: der Bildschirm %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>pondaril: cannot start the Qt platform &quot;%1&quot;</source>
        <translation>pondaril: die Qt-Plattform „%1“ kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>pondaril: lost the connection to the display %1</source>
        <translation>pondaril: die Verbindung zum Bildschirm %1 ist verloren</translation>
    </message>
    <message>
        <source>pondaril %1: cannot write &quot;%2&quot;: %3
</source>
        <translation>pondaril %1: „%2“ kann nicht geschrieben werden: %3
</translation>
    </message>
    <message>
        <source>pondaril: no usable fonts; install fonts-liberation2</source>
        <translation>pondaril: keine brauchbaren Schriften; fonts-liberation2 installieren</translation>
    </message>
    <message>
        <source>--title: holds %1, which a file cannot hold</source>
        <translation>--title: enthält %1, das keine Datei aufnehmen kann</translation>
    </message>
    <message>
        <source>The file to write, or - for the standard output.</source>
        <translation>Die zu schreibende Datei, oder - für die Standardausgabe.</translation>
    </message>
    <message>
        <source>%1: given more than once</source>
        <translation>%1: mehr als einmal angegeben</translation>
    </message>
</context>
<context>
    <name>CylinderPage</name>
    <message>
        <source>Cylinder Width: 100</source>
        <translation>Breite: 100</translation>
    </message>
    <message>
        <source>Cylinder Height: 150</source>
        <translation>Höhe: 150</translation>
    </message>
    <message>
        <source>Number of Grids: 10</source>
        <translation>Teilungen: 10</translation>
    </message>
    <message>
        <source>Minor Grids: 10</source>
        <translation>Unterteilungen: 10</translation>
    </message>
    <message>
        <source>Major Grid Starts at: 1 </source>
        <translation>Erster Langstrich: 1 </translation>
    </message>
    <message>
        <source>Liquicurve Size: 10</source>
        <translation>Meniskusgröße: 10</translation>
    </message>
    <message>
        <source>Liquid Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Grid Value: 40</source>
        <translation>Anfangswert: 40</translation>
    </message>
    <message>
        <source>cdrawbt</source>
        <translation>cdrawbt</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Show Liquicurve</source>
        <translation>Meniskus zeigen</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>Bürette</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Scale Increment</source>
        <translation>Skalenschritt</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Cylinder Width: </source>
        <translation>Breite: </translation>
    </message>
    <message>
        <source>Cylinder Height: </source>
        <translation>Höhe: </translation>
    </message>
    <message>
        <source>Number of Grids: </source>
        <translation>Teilungen: </translation>
    </message>
    <message>
        <source>Minor Grids: </source>
        <translation>Unterteilungen: </translation>
    </message>
    <message>
        <source>Major Grid Starts at: </source>
        <translation>Erster Langstrich: </translation>
    </message>
    <message>
        <source>Liquicurve size: </source>
        <translation>Meniskusgröße: </translation>
    </message>
    <message>
        <source>Grid Value: </source>
        <translation>Anfangswert: </translation>
    </message>
    <message>
        <source>Liquid Level</source>
        <translation>Flüssigkeitsstand</translation>
    </message>
    <message>
        <source>Liquid Colour Sample</source>
        <translation>Farbprobe der Flüssigkeit</translation>
    </message>
    <message>
        <source>Numbered From</source>
        <translation>Beziffert von</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Graduated Cylinder/Burette</source>
        <translation>Messzylinder/Bürette</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>A metric ruler</source>
        <translation>Ein metrisches Lineal</translation>
    </message>
    <message>
        <source>An inch ruler</source>
        <translation>Ein Lineal in Zoll</translation>
    </message>
    <message>
        <source>graduated cylinder</source>
        <translation>Ein Messzylinder</translation>
    </message>
    <message>
        <source>burette</source>
        <translation>Eine Bürette</translation>
    </message>
    <message>
        <source>, and the top of its liquid column to read.</source>
        <translation>, und dem oberen Ende der Flüssigkeitssäule zum Ablesen.</translation>
    </message>
    <message>
        <source>The scales of a vernier caliper, magnified: a main scale in millimetres numbered in centimetres, and below it a vernier scale numbered 0 to 10 with a least count of %1.</source>
        <translation>Die Skalen eines Messschiebers, vergrößert: eine Hauptskala in Millimetern, in Zentimetern nummeriert, und darunter ein Nonius, von 0 bis 10 nummeriert, mit einer Ablesegenauigkeit von %1.</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Thermometer</source>
        <translation>Thermometer</translation>
    </message>
    <message>
        <source>Caliper</source>
        <translation>Messschieber</translation>
    </message>
    <message>
        <source>What length does the ruler show at the marker?</source>
        <translation>Welche Länge zeigt das Lineal an der Markierung?</translation>
    </message>
    <message>
        <source>What volume does the graduated cylinder show?</source>
        <translation>Welches Volumen zeigt der Messzylinder?</translation>
    </message>
    <message>
        <source>What volume does the burette show?</source>
        <translation>Welches Volumen zeigt die Bürette?</translation>
    </message>
    <message>
        <source>What mass does the triple beam balance show?</source>
        <translation>Welche Masse zeigt die Dreibalkenwaage?</translation>
    </message>
    <message>
        <source>What temperature does the thermometer show?</source>
        <translation>Welche Temperatur zeigt das Thermometer?</translation>
    </message>
    <message>
        <source>What length does the vernier caliper show?</source>
        <translation>Welche Länge zeigt der Messschieber?</translation>
    </message>
    <message>
        <source>With its jaws closed, this caliper reads %1%2 %3. </source>
        <translation>Mit geschlossenen Messschenkeln zeigt dieser Messschieber %1%2 %3. </translation>
    </message>
    <message>
        <source> Give your answer in the numbers of its scale.</source>
        <translation> Gib die Antwort in den Zahlen seiner Skala an.</translation>
    </message>
    <message>
        <source> Give your answer in %1.</source>
        <translation> Gib die Antwort in %1 an.</translation>
    </message>
    <message>
        <source>without numbers</source>
        <translation>ohne Zahlen</translation>
    </message>
    <message>
        <source>with one number, %1</source>
        <translation>mit einer einzigen Zahl, %1</translation>
    </message>
    <message>
        <source>numbered %1 from left to right</source>
        <translation>von links nach rechts mit %1 nummeriert</translation>
    </message>
    <message>
        <source>numbered %1 from the top down</source>
        <translation>von oben nach unten mit %1 nummeriert</translation>
    </message>
    <message>
        <source>numbered %1 from the bottom up</source>
        <translation>von unten nach oben mit %1 nummeriert</translation>
    </message>
    <message>
        <source>numbered from %1 at the left to %2 at the right in steps of %3</source>
        <translation>nummeriert von %1 links bis %2 rechts in Schritten von %3</translation>
    </message>
    <message>
        <source>numbered from %1 at the top to %2 at the bottom in steps of %3</source>
        <translation>nummeriert von %1 oben bis %2 unten in Schritten von %3</translation>
    </message>
    <message>
        <source>numbered from %1 at the bottom to %2 at the top in steps of %3</source>
        <translation>nummeriert von %1 unten bis %2 oben in Schritten von %3</translation>
    </message>
    <message>
        <source>%1 with %2 divisions and a major tick every %3 divisions, %4, and a marker at the point to read.</source>
        <translation>%1 mit %2 Teilstrichen und einem langen Strich alle %3 Teilstriche, %4, und einer Markierung an der abzulesenden Stelle.</translation>
    </message>
    <message>
        <source>A %1 holding a liquid, with %2 divisions and a major tick every %3 divisions, %4, and the liquid&apos;s curved surface to read.</source>
        <translation>%1 mit einer Flüssigkeit, mit %2 Teilstrichen und einem langen Strich alle %3 Teilstriche, %4, und dem Meniskus der Flüssigkeit zum Ablesen.</translation>
    </message>
    <message>
        <source>ticked from %1 to %2 in divisions of %3, %4</source>
        <translation>mit Teilstrichen von %1 bis %2 in Schritten von %3, %4</translation>
    </message>
    <message>
        <source>A liquid-in-glass thermometer with a scale %1</source>
        <translation>Ein Flüssigkeitsthermometer mit einer Skala %1</translation>
    </message>
    <message>
        <source>, and beside it a Fahrenheit scale %1</source>
        <translation>, daneben eine Fahrenheit-Skala %1</translation>
    </message>
    <message>
        <source>%1: %2 divisions over %3</source>
        <translation>%1: %2 Teilstriche auf %3</translation>
    </message>
    <message>
        <source>A triple beam balance with three beams, each numbered from 0 at the left: the top one to %1 in steps of %2, the middle one to %3 in steps of %4, and the bottom one to %5 in steps of %6 with a tick every %7; a rider on each.</source>
        <translation>Eine Dreibalkenwaage mit drei Balken, jeder von 0 links an nummeriert: der obere bis %1 in Schritten von %2, der mittlere bis %3 in Schritten von %4 und der untere bis %5 in Schritten von %6 mit einem Teilstrich alle %7; auf jedem ein Laufgewicht.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pondaril Help</source>
        <translation>Pondaril-Hilfe</translation>
    </message>
    <message>
        <source>:/help/using.md</source>
        <extracomment>The help text&apos;s file in this language: :/help/using_LANGUAGE.md</extracomment>
        <translation>:/help/using_de.md</translation>
    </message>
</context>
<context>
    <name>PictureCopier</name>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Die Zwischenablage kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Not enough memory to draw the picture</source>
        <translation>Nicht genug Speicher, um das Bild zu zeichnen</translation>
    </message>
</context>
<context>
    <name>QuizButtons</name>
    <message>
        <source>Moodle XML question bank (*.xml)</source>
        <translation>Moodle-XML-Fragensammlung (*.xml)</translation>
    </message>
    <message>
        <source>QTI 2.1 package (*.zip)</source>
        <translation>QTI-2.1-Paket (*.zip)</translation>
    </message>
    <message>
        <source>Save &amp;ODT...</source>
        <translation>&amp;ODT speichern...</translation>
    </message>
    <message>
        <source>Save &amp;Quiz...</source>
        <translation>&amp;Quiz speichern...</translation>
    </message>
    <message>
        <source>Save ODT</source>
        <translation>ODT speichern</translation>
    </message>
    <message>
        <source>OpenDocument text (*.odt)</source>
        <translation>OpenDocument-Text (*.odt)</translation>
    </message>
    <message>
        <source>Save Quiz</source>
        <translation>Quiz speichern</translation>
    </message>
    <message>
        <source>Cannot save the worksheet as &quot;%1&quot;:
%2</source>
        <translation>Das Arbeitsblatt kann nicht als „%1“ gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Cannot save the quiz as &quot;%1&quot;:
%2</source>
        <translation>Das Quiz kann nicht als „%1“ gespeichert werden:
%2</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>No liquid shown</source>
        <translation>Keine Flüssigkeit gezeigt</translation>
    </message>
    <message>
        <source>No marker shown</source>
        <translation>Keine Markierung gezeigt</translation>
    </message>
    <message>
        <source>Balance reads</source>
        <translation>Die Waage zeigt</translation>
    </message>
    <message>
        <source>Liquid level reads</source>
        <translation>Der Flüssigkeitsstand zeigt</translation>
    </message>
    <message>
        <source>Marker reads</source>
        <translation>Die Markierung zeigt</translation>
    </message>
    <message>
        <source>No riders shown</source>
        <translation>Keine Laufgewichte gezeigt</translation>
    </message>
    <message>
        <source>Caliper reads</source>
        <translation>Der Messschieber zeigt</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Thermometer reads</source>
        <translation>Das Thermometer zeigt</translation>
    </message>
</context>
<context>
    <name>RulerPage</name>
    <message>
        <source>plotrbt</source>
        <translation>plotrbt</translation>
    </message>
    <message>
        <source>Ruler Length: 550</source>
        <translation>Länge: 550</translation>
    </message>
    <message>
        <source>Ruler Height: 100</source>
        <translation>Höhe: 100</translation>
    </message>
    <message>
        <source>Number of Grids: 100</source>
        <translation>Teilungen: 100</translation>
    </message>
    <message>
        <source>Minor Grids: 10</source>
        <translation>Unterteilungen: 10</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Major Grid Starts at: 1 </source>
        <translation>Erster Langstrich: 1 </translation>
    </message>
    <message>
        <source>Grid Value: 0</source>
        <translation>Anfangswert: 0</translation>
    </message>
    <message>
        <source>Scale Increment</source>
        <translation>Skalenschritt</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Show Marking</source>
        <translation>Marke zeigen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Arrow 1</source>
        <translation>Pfeil 1</translation>
    </message>
    <message>
        <source>Arrow 2</source>
        <translation>Pfeil 2</translation>
    </message>
    <message>
        <source>Arrow 3</source>
        <translation>Pfeil 3</translation>
    </message>
    <message>
        <source>Click &apos;Copy&apos; to copy the scale unto clipboard so it can be pasted into a word document or &apos;Click and Drag&apos; over the area you want copied.</source>
        <translation>„Kopieren“ legt die Skala in die Zwischenablage; oder mit der Maus über den gewünschten Teil ziehen.</translation>
    </message>
    <message>
        <source>Ruler Length: </source>
        <translation>Länge: </translation>
    </message>
    <message>
        <source>Ruler Height: </source>
        <translation>Höhe: </translation>
    </message>
    <message>
        <source>Number of Grids: </source>
        <translation>Teilungen: </translation>
    </message>
    <message>
        <source>Minor Grids: </source>
        <translation>Unterteilungen: </translation>
    </message>
    <message>
        <source>Major Grid Starts at: </source>
        <translation>Erster Langstrich: </translation>
    </message>
    <message>
        <source>Grid Value: </source>
        <translation>Anfangswert: </translation>
    </message>
    <message>
        <source>Marker Position</source>
        <translation>Position der Markierung</translation>
    </message>
    <message>
        <source>Marker Style</source>
        <translation>Form der Markierung</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>No program is reading from the pipe</source>
        <translation>Kein Programm liest aus der Pipe</translation>
    </message>
    <message>
        <source>It is a socket, which takes no file</source>
        <translation>Es ist ein Socket, der keine Datei aufnimmt</translation>
    </message>
</context>
<context>
    <name>TFontDialog</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
</context>
<context>
    <name>TScalec</name>
    <message>
        <source>PNG picture, screen resolution (*.png)</source>
        <translation>PNG-Bild, Bildschirmauflösung (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, print resolution (*.png)</source>
        <translation>PNG-Bild, Druckauflösung (*.png)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy for &amp;Print</source>
        <translation>Kopieren für &amp;Druck</translation>
    </message>
    <message>
        <source>&amp;Save Picture As...</source>
        <translation>Bild &amp;speichern unter...</translation>
    </message>
    <message>
        <source>&amp;True-Scale Ruler</source>
        <translation>&amp;Maßstabsgetreues Lineal</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Pondaril &amp;Help</source>
        <translation>Pondaril-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New Random Reading</source>
        <translation>&amp;Neue Zufallsablesung</translation>
    </message>
    <message>
        <source>Copy &amp;Answer</source>
        <translation>&amp;Antwort kopieren</translation>
    </message>
    <message>
        <source>&amp;Ruler</source>
        <translation>&amp;Lineal</translation>
    </message>
    <message>
        <source>&amp;Graduated Cylinder/Burrette</source>
        <translation>&amp;Messzylinder/Bürette</translation>
    </message>
    <message>
        <source>&amp;Triple Beam Balance</source>
        <translation>Drei&amp;balkenwaage</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Product Name:Pondaril</source>
        <translation>Produktname:Pondaril</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>Cannot save the picture as &quot;%1&quot;:
%2</source>
        <translation>Das Bild kann nicht als „%1“ gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Make &amp;Worksheet...</source>
        <translation>Arbeitsblatt &amp;erstellen...</translation>
    </message>
    <message>
        <source>Prints %1 wide: wider than a page</source>
        <translation>Druckt %1 breit: breiter als eine Seite</translation>
    </message>
    <message>
        <source>&amp;Reading Rule</source>
        <translation>Ab&amp;lesegenauigkeit</translation>
    </message>
    <message>
        <source>&amp;Tenth of a Division</source>
        <translation>&amp;Zehntel eines Teilstrichs</translation>
    </message>
    <message>
        <source>&amp;Fifth of a Division</source>
        <translation>&amp;Fünftel eines Teilstrichs</translation>
    </message>
    <message>
        <source>&amp;Half a Division</source>
        <translation>&amp;Halber Teilstrich</translation>
    </message>
    <message>
        <source>&amp;Nearest Mark</source>
        <translation>&amp;Nächster Strich</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist schon vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Export &amp;Quiz...</source>
        <translation>&amp;Quiz exportieren...</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>T&amp;hermometer</source>
        <translation>&amp;Thermometer</translation>
    </message>
    <message>
        <source>&amp;Vernier Caliper</source>
        <translation>Mess&amp;schieber</translation>
    </message>
    <message>
        <source>Make Worksheet</source>
        <translation>Arbeitsblatt erstellen</translation>
    </message>
    <message>
        <source>Export Quiz</source>
        <translation>Quiz exportieren</translation>
    </message>
</context>
<context>
    <name>Taboutboxp</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Presented by:</source>
        <translation>Präsentiert von:</translation>
    </message>
    <message>
        <source>For more info visit:</source>
        <translation>Mehr dazu:</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Lizenzvereinbarung anzeigen</translation>
    </message>
    <message>
        <source>return</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>Pondaril logo</source>
        <translation>Pondaril-Logo</translation>
    </message>
    <message>
        <source>Pondaril draws a ruler, a graduated cylinder or burette, a triple beam balance, a thermometer and a vernier caliper for worksheets and tests. Shape each picture with its controls, then copy it, whole or a part dragged out with the mouse, and paste it into your document.</source>
        <translation>Pondaril zeichnet Lineal, Messzylinder oder Bürette, Dreibalkenwaage, Thermometer und Messschieber für Arbeitsblätter und Tests. Stellen Sie jedes Bild ein, kopieren Sie es ganz oder einen mit der Maus aufgezogenen Ausschnitt und fügen Sie es in Ihr Dokument ein.</translation>
    </message>
</context>
<context>
    <name>ThermometerPage</name>
    <message>
        <source>Thermometer Height: 300</source>
        <translation>Thermometerhöhe: 300</translation>
    </message>
    <message>
        <source>Lowest Mark: -10</source>
        <translation>Unterster Strich: -10</translation>
    </message>
    <message>
        <source>Highest Mark: 110</source>
        <translation>Oberster Strich: 110</translation>
    </message>
    <message>
        <source>Degrees per Division: </source>
        <translation>Grad je Teilstrich: </translation>
    </message>
    <message>
        <source>Numbered Every: </source>
        <translation>Nummeriert alle: </translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Flüssigkeit</translation>
    </message>
    <message>
        <source>Red (alcohol)</source>
        <translation>Rot (Alkohol)</translation>
    </message>
    <message>
        <source>Blue (alcohol)</source>
        <translation>Blau (Alkohol)</translation>
    </message>
    <message>
        <source>Silver (mercury)</source>
        <translation>Silber (Quecksilber)</translation>
    </message>
    <message>
        <source>Show Liquid</source>
        <translation>Flüssigkeit zeigen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Thermometer Height: </source>
        <translation>Thermometerhöhe: </translation>
    </message>
    <message>
        <source>Lowest Mark: </source>
        <translation>Unterster Strich: </translation>
    </message>
    <message>
        <source>Highest Mark: </source>
        <translation>Oberster Strich: </translation>
    </message>
    <message>
        <source>Liquid Level</source>
        <translation>Flüssigkeitsstand</translation>
    </message>
    <message>
        <source>Thermometer Height</source>
        <translation>Thermometerhöhe</translation>
    </message>
    <message>
        <source>Lowest Mark</source>
        <translation>Unterster Strich</translation>
    </message>
    <message>
        <source>Highest Mark</source>
        <translation>Oberster Strich</translation>
    </message>
    <message>
        <source>Degrees per Division</source>
        <translation>Grad je Teilstrich</translation>
    </message>
    <message>
        <source>Numbered Every</source>
        <translation>Nummeriert alle</translation>
    </message>
    <message>
        <source>Thermometer</source>
        <translation>Thermometer</translation>
    </message>
</context>
<context>
    <name>Tlicensefrm</name>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Vereinbarung</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Scroll the Agreement</source>
        <translation>Vereinbarung blättern</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Satz %1</translation>
    </message>
    <message>
        <source>Name: ______________________________</source>
        <translation>Name: ______________________________</translation>
    </message>
    <message>
        <source>Date: ______________</source>
        <translation>Datum: ______________</translation>
    </message>
    <message>
        <source>Answer: ________</source>
        <translation>Antwort: ________</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>This bar is 4 inches long when printed at actual size</source>
        <translation>In Originalgröße gedruckt ist dieser Balken 4 Zoll lang</translation>
    </message>
    <message>
        <source>This bar is 10 cm long when printed at actual size</source>
        <translation>In Originalgröße gedruckt ist dieser Balken 10 cm lang</translation>
    </message>
    <message>
        <source>an A4 page</source>
        <translation>eine A4-Seite</translation>
    </message>
    <message>
        <source>a Letter page</source>
        <translation>eine Letter-Seite</translation>
    </message>
    <message>
        <source>use more minor grids or a shorter ruler</source>
        <translation>mehr Unterteilungen oder ein kürzeres Lineal wählen</translation>
    </message>
    <message>
        <source>use fewer grids or a shorter ruler</source>
        <translation>weniger Teilstriche oder ein kürzeres Lineal wählen</translation>
    </message>
    <message>
        <source>The ruler is %1 long at true scale; %2 holds %3: %4</source>
        <translation>Das Lineal ist maßstabsgetreu %1 lang; %2 fasst %3: %4</translation>
    </message>
    <message>
        <source> (zero error %1%2%3)</source>
        <translation> (Nullpunktfehler %1%2%3)</translation>
    </message>
    <message>
        <source>The PDF could not be written</source>
        <translation>Das PDF konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The title holds %1, which a file cannot hold</source>
        <translation>Der Titel enthält %1, das keine Datei aufnehmen kann</translation>
    </message>
    <message>
        <source>The instructions hold %1, which a file cannot hold</source>
        <translation>Die Anleitung enthält %1, das keine Datei aufnehmen kann</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>&amp;Ruler exercises:</source>
        <translation>&amp;Lineal-Aufgaben:</translation>
    </message>
    <message>
        <source>&amp;Cylinder exercises:</source>
        <translation>&amp;Zylinder-Aufgaben:</translation>
    </message>
    <message>
        <source>&amp;Balance exercises:</source>
        <translation>&amp;Waage-Aufgaben:</translation>
    </message>
    <message>
        <source>T&amp;hermometer exercises:</source>
        <translation>T&amp;hermometer-Aufgaben:</translation>
    </message>
    <message>
        <source>&amp;Vernier caliper exercises:</source>
        <translation>Messschie&amp;ber-Aufgaben:</translation>
    </message>
    <message>
        <source>Make Worksheet</source>
        <translation>Arbeitsblatt erstellen</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>&amp;Anleitung:</translation>
    </message>
    <message>
        <source>&amp;Name line</source>
        <translation>Zeile für &amp;Namen</translation>
    </message>
    <message>
        <source>&amp;Date line</source>
        <translation>Zeile für &amp;Datum</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>US-Letter</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>Set n&amp;umber:</source>
        <translation>Nummer des &amp;Satzes:</translation>
    </message>
    <message>
        <source>&amp;Mix the instruments</source>
        <translation>Instrumente &amp;mischen</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>PDF spei&amp;chern...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Dr&amp;ucken...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The set number is a whole number from 0 to %1</source>
        <translation>Die Nummer des Satzes ist eine ganze Zahl von 0 bis %1</translation>
    </message>
    <message>
        <source>Choose at least one exercise</source>
        <translation>Wählen Sie mindestens eine Aufgabe</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot save the worksheet as &quot;%1&quot;:
%2</source>
        <translation>Das Arbeitsblatt kann nicht als „%1“ gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Cannot print the worksheet to &quot;%1&quot;</source>
        <translation>Das Arbeitsblatt kann nicht nach „%1“ gedruckt werden</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Preview Across</source>
        <translation>Vorschau waagerecht</translation>
    </message>
    <message>
        <source>Preview Down</source>
        <translation>Vorschau senkrecht</translation>
    </message>
    <message>
        <source>The exercises are drawn from this number: the same number with the same settings makes the same set again, and a new number a new set.</source>
        <translation>Die Aufgaben werden aus dieser Nummer gezogen: Dieselbe Nummer mit denselben Einstellungen ergibt wieder denselben Satz, eine neue Nummer einen neuen Satz.</translation>
    </message>
    <message>
        <source>The same number makes the same set.</source>
        <translation>Dieselbe Nummer ergibt denselben Satz.</translation>
    </message>
    <message>
        <source>Pictures drawn</source>
        <translation>Gezeichnete Bilder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>%1 wird gespeichert</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Not saved: %1 is as it was</source>
        <translation>Nicht gespeichert: %1 ist unverändert</translation>
    </message>
    <message>
        <source>Printing to %1</source>
        <translation>Drucken auf %1</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Gedruckt auf %1</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>Nicht gedruckt</translation>
    </message>
    <message>
        <source>Settings Down</source>
        <translation>Einstellungen senkrecht</translation>
    </message>
</context>
<context>
    <name>WorksheetSettings</name>
    <message>
        <source>Reading Instruments</source>
        <translation>Messgeräte ablesen</translation>
    </message>
</context>
</TS>
