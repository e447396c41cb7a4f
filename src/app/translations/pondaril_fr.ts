<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AnswerKey</name>
    <message>
        <source>%1 (accept %2 to %3)</source>
        <translation>%1 (accepter de %2 à %3)</translation>
    </message>
    <message>
        <source>%1 %2%3, zero error %4%5%3, %6 </source>
        <translation>%1 %2%3, erreur de zéro %4%5%3, %6 </translation>
    </message>
    <message>
        <source>%1%2 (accept %3 to %4)</source>
        <translation>%1%2 (accepter de %3 à %4)</translation>
    </message>
</context>
<context>
    <name>BalancePage</name>
    <message>
        <source>Click &apos;Copy&apos; to copy the scale unto clipboard so it can be pasted into a word document or &apos;Click and Drag&apos; over the area you want copied.</source>
        <translation>« Copier » place l’échelle dans le presse-papiers pour la coller dans un document ; ou faites glisser la souris sur la partie à copier.</translation>
    </message>
    <message>
        <source>plottbbt</source>
        <translation>plottbbt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Show &amp;Sliders</source>
        <translation>Voir les &amp;curseurs</translation>
    </message>
    <message>
        <source>Top Beam Rider</source>
        <translation>Curseur du fléau supérieur</translation>
    </message>
    <message>
        <source>Middle Beam Rider</source>
        <translation>Curseur du fléau du milieu</translation>
    </message>
    <message>
        <source>Bottom Beam Rider</source>
        <translation>Curseur du fléau inférieur</translation>
    </message>
    <message>
        <source>Triple Beam Balance</source>
        <translation>Balance à trois fléaux</translation>
    </message>
    <message>
        <source>Total is </source>
        <translation>Total : </translation>
    </message>
</context>
<context>
    <name>CaliperPage</name>
    <message>
        <source>Reading</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Least Count: </source>
        <translation>Précision : </translation>
    </message>
    <message>
        <source>Pixels per mm: 20</source>
        <translation>Pixels par mm : 20</translation>
    </message>
    <message>
        <source>Zero Error: 0</source>
        <translation>Erreur de zéro : 0</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Show Jaws</source>
        <translation>Voir les becs</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Pixels per mm: </source>
        <translation>Pixels par mm : </translation>
    </message>
    <message>
        <source>Zero Error: </source>
        <translation>Erreur de zéro : </translation>
    </message>
    <message>
        <source>Least Count</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Pixels per mm</source>
        <translation>Pixels par mm</translation>
    </message>
    <message>
        <source>Zero Error</source>
        <translation>Erreur de zéro</translation>
    </message>
    <message>
        <source>Vernier Caliper</source>
        <translation>Pied à coulisse à vernier</translation>
    </message>
    <message>
        <source>Picture Across</source>
        <translation>Image horizontalement</translation>
    </message>
    <message>
        <source>Picture Down</source>
        <translation>Image verticalement</translation>
    </message>
    <message>
        <source>%1 mm (%2 divisions over %3 mm)</source>
        <translation>%1 mm (%2 divisions sur %3 mm)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation : %1 [options]</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>The file&apos;s format: %1.</source>
        <translation>Le format du fichier : %1.</translation>
    </message>
    <message>
        <source>--seed: &quot;%1&quot; is not a whole number from 0 to %2</source>
        <translation>--seed : « %1 » n’est pas un nombre entier de 0 à %2</translation>
    </message>
    <message>
        <source>--paper: &quot;%1&quot; is not a4 or letter</source>
        <translation>--paper : « %1 » n’est ni a4 ni letter</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not a count from 0 to %3</source>
        <translation>--%1 : « %2 » n’est pas un nombre de 0 à %3</translation>
    </message>
    <message>
        <source>no exercises: every count is 0</source>
        <translation>aucun exercice : chaque nombre vaut 0</translation>
    </message>
    <message>
        <source>--title: longer than %1 characters</source>
        <translation>--title : plus de %1 caractères</translation>
    </message>
    <message>
        <source>--title: holds a control character</source>
        <translation>--title : contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>no file to write: give -o %1</source>
        <translation>aucun fichier à écrire : indiquer -o %1</translation>
    </message>
    <message>
        <source>--format: &quot;%1&quot; is not %2</source>
        <translation>--format : « %1 » n’est pas %2</translation>
    </message>
    <message>
        <source>-o: &quot;%1&quot; does not end in %2: give --format %3</source>
        <translation>-o : « %1 » ne se termine pas par %2 : indiquer --format %3</translation>
    </message>
    <message>
        <source>Exercises of the ruler (0 to 30).</source>
        <translation>Exercices de règle (0 à 30).</translation>
    </message>
    <message>
        <source>Exercises of the graduated cylinder (0 to 30).</source>
        <translation>Exercices d’éprouvette graduée (0 à 30).</translation>
    </message>
    <message>
        <source>Exercises of the triple beam balance (0 to 30).</source>
        <translation>Exercices de balance à trois fléaux (0 à 30).</translation>
    </message>
    <message>
        <source>Exercises of the thermometer (0 to 30).</source>
        <translation>Exercices de thermomètre (0 à 30).</translation>
    </message>
    <message>
        <source>Exercises of the vernier caliper (0 to 30).</source>
        <translation>Exercices de pied à coulisse (0 à 30).</translation>
    </message>
    <message>
        <source>The set&apos;s number (0 to 4294967295): the same number makes the same set. A new one when not given.</source>
        <translation>Le numéro de la série (0 à 4294967295) : le même numéro donne la même série. Un nouveau s’il n’est pas indiqué.</translation>
    </message>
    <message>
        <source>a4 or letter; the locale&apos;s paper when not given.</source>
        <translation>a4 ou letter ; sans indication, le papier des paramètres régionaux.</translation>
    </message>
    <message>
        <source>The sheet&apos;s title, as plain text (&quot;Reading Instruments&quot;).</source>
        <translation>Le titre de la fiche, en texte brut (« Lecture d’instruments »).</translation>
    </message>
    <message>
        <source>Leaves out the Name line.</source>
        <translation>Omet la ligne du nom.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Usage: %1 %2 [options] %3-o %4</source>
        <translation>Utilisation : %1 %2 [options] %3-o %4</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>Makes a worksheet of reading exercises from the pages&apos; start-up settings, with its answer
key, and prints the file&apos;s path. Needs no display. Without a count, 4 of each instrument.</source>
        <translation>Crée une fiche d’exercices de lecture à partir des réglages de départ des pages, avec son corrigé,
et affiche le chemin du fichier. Aucun écran n’est nécessaire. Sans nombre, 4 par instrument.</translation>
    </message>
    <message>
        <source>Makes a quiz bank of the same exercises as the worksheet verb, each question with its
picture and its answer, and prints the file&apos;s path. Needs no display. The format is
--format&apos;s, or the file&apos;s ending: .xml a Moodle XML bank, .zip a QTI 2.1 package.</source>
        <translation>Crée une banque de questions avec les mêmes exercices que « worksheet », chaque question avec
son image et sa réponse, et affiche le chemin du fichier. Aucun écran n’est nécessaire. Le format
est celui de --format, ou l’extension du fichier : .xml une banque Moodle XML, .zip un paquet QTI 2.1.</translation>
    </message>
    <message>
        <source>Draws a ruler, a graduated cylinder or burette, a triple beam balance, a
thermometer and a vernier caliper, ready to copy to the clipboard and paste
into a worksheet.
Qt&apos;s own options (-platform, -display, -style, -reverse and others) work too.</source>
        <translation>Dessine une règle, une éprouvette graduée ou une burette, une balance à trois fléaux, un
thermomètre et un pied à coulisse, prêts à copier dans le presse-papiers et à coller
dans une fiche d’exercices.
Les options propres à Qt (-platform, -display, -style, -reverse et d’autres) fonctionnent aussi.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>%1: ignoring the arguments after the options: %2
</source>
        <translation>%1 : arguments après les options ignorés : %2
</translation>
    </message>
    <message>
        <source>pondaril: no display available (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>pondaril : aucun écran disponible (DISPLAY et WAYLAND_DISPLAY ne sont pas définies)</translation>
    </message>
    <message>
        <source>pondaril: cannot open the display %1</source>
        <translation>pondaril : impossible d’ouvrir l’écran %1</translation>
    </message>
    <message>
        <source>pondaril: cannot start the Qt platform &quot;%1&quot;</source>
        <translation>pondaril : impossible de démarrer la plateforme Qt « %1 »</translation>
    </message>
    <message>
        <source>pondaril: lost the connection to the display %1</source>
        <translation>pondaril : connexion à l’écran %1 perdue</translation>
    </message>
    <message>
        <source>pondaril %1: cannot write &quot;%2&quot;: %3
</source>
        <translation>pondaril %1 : impossible d’écrire « %2 » : %3
</translation>
    </message>
    <message>
        <source>pondaril: no usable fonts; install fonts-liberation2</source>
        <translation>pondaril : aucune police utilisable ; installer fonts-liberation2</translation>
    </message>
    <message>
        <source>--title: holds %1, which a file cannot hold</source>
        <translation>--title : contient %1, qu’aucun fichier ne peut contenir</translation>
    </message>
    <message>
        <source>The file to write, or - for the standard output.</source>
        <translation>Le fichier à écrire, ou - pour la sortie standard.</translation>
    </message>
    <message>
        <source>%1: given more than once</source>
        <translation>%1 : donné plus d’une fois</translation>
    </message>
</context>
<context>
    <name>CylinderPage</name>
    <message>
        <source>Cylinder Width: 100</source>
        <translation>Largeur : 100</translation>
    </message>
    <message>
        <source>Cylinder Height: 150</source>
        <translation>Hauteur : 150</translation>
    </message>
    <message>
        <source>Number of Grids: 10</source>
        <translation>Graduations : 10</translation>
    </message>
    <message>
        <source>Minor Grids: 10</source>
        <translation>Subdivisions : 10</translation>
    </message>
    <message>
        <source>Major Grid Starts at: 1 </source>
        <translation>Premier trait long : 1 </translation>
    </message>
    <message>
        <source>Liquicurve Size: 10</source>
        <translation>Ménisque : 10</translation>
    </message>
    <message>
        <source>Liquid Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Grid Value: 40</source>
        <translation>Origine : 40</translation>
    </message>
    <message>
        <source>cdrawbt</source>
        <translation>cdrawbt</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Show Liquicurve</source>
        <translation>Voir le ménisque</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>Burette</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Scale Increment</source>
        <translation>Pas de l’échelle</translation>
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
        <translation>Largeur : </translation>
    </message>
    <message>
        <source>Cylinder Height: </source>
        <translation>Hauteur : </translation>
    </message>
    <message>
        <source>Number of Grids: </source>
        <translation>Graduations : </translation>
    </message>
    <message>
        <source>Minor Grids: </source>
        <translation>Subdivisions : </translation>
    </message>
    <message>
        <source>Major Grid Starts at: </source>
        <translation>Premier trait long : </translation>
    </message>
    <message>
        <source>Liquicurve size: </source>
        <translation>Ménisque : </translation>
    </message>
    <message>
        <source>Grid Value: </source>
        <translation>Origine : </translation>
    </message>
    <message>
        <source>Liquid Level</source>
        <translation>Niveau du liquide</translation>
    </message>
    <message>
        <source>Liquid Colour Sample</source>
        <translation>Échantillon de la couleur du liquide</translation>
    </message>
    <message>
        <source>Numbered From</source>
        <translation>Numérotation depuis</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Graduated Cylinder/Burette</source>
        <translation>Éprouvette graduée/burette</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>A metric ruler</source>
        <translation>Une règle métrique</translation>
    </message>
    <message>
        <source>An inch ruler</source>
        <translation>Une règle en pouces</translation>
    </message>
    <message>
        <source>graduated cylinder</source>
        <translation>Une éprouvette graduée</translation>
    </message>
    <message>
        <source>burette</source>
        <translation>Une burette</translation>
    </message>
    <message>
        <source>, and the top of its liquid column to read.</source>
        <translation>, et le haut de sa colonne de liquide à lire.</translation>
    </message>
    <message>
        <source>The scales of a vernier caliper, magnified: a main scale in millimetres numbered in centimetres, and below it a vernier scale numbered 0 to 10 with a least count of %1.</source>
        <translation>Les échelles d’un pied à coulisse, agrandies : une règle principale en millimètres numérotée en centimètres, et en dessous un vernier numéroté de 0 à 10 d’une précision de %1.</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Éprouvette</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Thermometer</source>
        <translation>Thermomètre</translation>
    </message>
    <message>
        <source>Caliper</source>
        <translation>Pied à coulisse</translation>
    </message>
    <message>
        <source>What length does the ruler show at the marker?</source>
        <translation>Quelle longueur la règle indique-t-elle au repère ?</translation>
    </message>
    <message>
        <source>What volume does the graduated cylinder show?</source>
        <translation>Quel volume l’éprouvette graduée indique-t-elle ?</translation>
    </message>
    <message>
        <source>What volume does the burette show?</source>
        <translation>Quel volume la burette indique-t-elle ?</translation>
    </message>
    <message>
        <source>What mass does the triple beam balance show?</source>
        <translation>Quelle masse la balance à trois fléaux indique-t-elle ?</translation>
    </message>
    <message>
        <source>What temperature does the thermometer show?</source>
        <translation>Quelle température le thermomètre indique-t-il ?</translation>
    </message>
    <message>
        <source>What length does the vernier caliper show?</source>
        <translation>Quelle longueur le pied à coulisse indique-t-il ?</translation>
    </message>
    <message>
        <source>With its jaws closed, this caliper reads %1%2 %3. </source>
        <translation>Becs fermés, ce pied à coulisse indique %1%2 %3. </translation>
    </message>
    <message>
        <source> Give your answer in the numbers of its scale.</source>
        <translation> Donne ta réponse dans les nombres de son échelle.</translation>
    </message>
    <message>
        <source> Give your answer in %1.</source>
        <translation> Donne ta réponse en %1.</translation>
    </message>
    <message>
        <source>without numbers</source>
        <translation>sans numéros</translation>
    </message>
    <message>
        <source>with one number, %1</source>
        <translation>avec un seul numéro, %1</translation>
    </message>
    <message>
        <source>numbered %1 from left to right</source>
        <translation>numérotée %1 de gauche à droite</translation>
    </message>
    <message>
        <source>numbered %1 from the top down</source>
        <translation>numérotée %1 de haut en bas</translation>
    </message>
    <message>
        <source>numbered %1 from the bottom up</source>
        <translation>numérotée %1 de bas en haut</translation>
    </message>
    <message>
        <source>numbered from %1 at the left to %2 at the right in steps of %3</source>
        <translation>numérotée de %1 à gauche à %2 à droite par pas de %3</translation>
    </message>
    <message>
        <source>numbered from %1 at the top to %2 at the bottom in steps of %3</source>
        <translation>numérotée de %1 en haut à %2 en bas par pas de %3</translation>
    </message>
    <message>
        <source>numbered from %1 at the bottom to %2 at the top in steps of %3</source>
        <translation>numérotée de %1 en bas à %2 en haut par pas de %3</translation>
    </message>
    <message>
        <source>%1 with %2 divisions and a major tick every %3 divisions, %4, and a marker at the point to read.</source>
        <translation>%1 de %2 divisions avec un grand trait toutes les %3 divisions, %4, et un repère au point à lire.</translation>
    </message>
    <message>
        <source>A %1 holding a liquid, with %2 divisions and a major tick every %3 divisions, %4, and the liquid&apos;s curved surface to read.</source>
        <translation>%1 contenant un liquide, avec %2 divisions et un grand trait toutes les %3 divisions, %4, et le ménisque du liquide à lire.</translation>
    </message>
    <message>
        <source>ticked from %1 to %2 in divisions of %3, %4</source>
        <translation>graduée de %1 à %2 en divisions de %3, %4</translation>
    </message>
    <message>
        <source>A liquid-in-glass thermometer with a scale %1</source>
        <translation>Un thermomètre à liquide avec une échelle %1</translation>
    </message>
    <message>
        <source>, and beside it a Fahrenheit scale %1</source>
        <translation>, et à côté une échelle Fahrenheit %1</translation>
    </message>
    <message>
        <source>%1: %2 divisions over %3</source>
        <translation>%1 : %2 divisions sur %3</translation>
    </message>
    <message>
        <source>A triple beam balance with three beams, each numbered from 0 at the left: the top one to %1 in steps of %2, the middle one to %3 in steps of %4, and the bottom one to %5 in steps of %6 with a tick every %7; a rider on each.</source>
        <translation>Une balance à trois fléaux, chacun numéroté à partir de 0 à gauche : celui du haut jusqu’à %1 par pas de %2, celui du milieu jusqu’à %3 par pas de %4, et celui du bas jusqu’à %5 par pas de %6 avec un trait tous les %7 ; un curseur sur chacun.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pondaril Help</source>
        <translation>Aide de Pondaril</translation>
    </message>
    <message>
        <source>:/help/using.md</source>
        <extracomment>The help text&apos;s file in this language: :/help/using_LANGUAGE.md</extracomment>
        <translation>:/help/using_fr.md</translation>
    </message>
</context>
<context>
    <name>PictureCopier</name>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Impossible d’ouvrir le presse-papiers</translation>
    </message>
    <message>
        <source>Not enough memory to draw the picture</source>
        <translation>Pas assez de mémoire pour dessiner l’image</translation>
    </message>
</context>
<context>
    <name>QuizButtons</name>
    <message>
        <source>Moodle XML question bank (*.xml)</source>
        <translation>Banque de questions Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>QTI 2.1 package (*.zip)</source>
        <translation>Paquet QTI 2.1 (*.zip)</translation>
    </message>
    <message>
        <source>Save &amp;ODT...</source>
        <translation>Enregistrer l’&amp;ODT...</translation>
    </message>
    <message>
        <source>Save &amp;Quiz...</source>
        <translation>Enregistrer le &amp;quiz...</translation>
    </message>
    <message>
        <source>Save ODT</source>
        <translation>Enregistrer l’ODT</translation>
    </message>
    <message>
        <source>OpenDocument text (*.odt)</source>
        <translation>Texte OpenDocument (*.odt)</translation>
    </message>
    <message>
        <source>Save Quiz</source>
        <translation>Enregistrer le quiz</translation>
    </message>
    <message>
        <source>Cannot save the worksheet as &quot;%1&quot;:
%2</source>
        <translation>Impossible d’enregistrer la fiche d’exercices sous « %1 » :
%2</translation>
    </message>
    <message>
        <source>Cannot save the quiz as &quot;%1&quot;:
%2</source>
        <translation>Impossible d’enregistrer le quiz sous « %1 » :
%2</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>No liquid shown</source>
        <translation>Aucun liquide affiché</translation>
    </message>
    <message>
        <source>No marker shown</source>
        <translation>Aucun repère affiché</translation>
    </message>
    <message>
        <source>Balance reads</source>
        <translation>La balance indique</translation>
    </message>
    <message>
        <source>Liquid level reads</source>
        <translation>Le niveau du liquide indique</translation>
    </message>
    <message>
        <source>Marker reads</source>
        <translation>Le repère indique</translation>
    </message>
    <message>
        <source>No riders shown</source>
        <translation>Aucun curseur affiché</translation>
    </message>
    <message>
        <source>Caliper reads</source>
        <translation>Le pied à coulisse indique</translation>
    </message>
    <message>
        <source>length</source>
        <translation>longueur</translation>
    </message>
    <message>
        <source>Thermometer reads</source>
        <translation>Le thermomètre indique</translation>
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
        <translation>Longueur : 550</translation>
    </message>
    <message>
        <source>Ruler Height: 100</source>
        <translation>Hauteur : 100</translation>
    </message>
    <message>
        <source>Number of Grids: 100</source>
        <translation>Graduations : 100</translation>
    </message>
    <message>
        <source>Minor Grids: 10</source>
        <translation>Subdivisions : 10</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Major Grid Starts at: 1 </source>
        <translation>Premier trait long : 1 </translation>
    </message>
    <message>
        <source>Grid Value: 0</source>
        <translation>Origine : 0</translation>
    </message>
    <message>
        <source>Scale Increment</source>
        <translation>Pas de l’échelle</translation>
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
        <translation>Voir le repère</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Arrow 1</source>
        <translation>Flèche 1</translation>
    </message>
    <message>
        <source>Arrow 2</source>
        <translation>Flèche 2</translation>
    </message>
    <message>
        <source>Arrow 3</source>
        <translation>Flèche 3</translation>
    </message>
    <message>
        <source>Click &apos;Copy&apos; to copy the scale unto clipboard so it can be pasted into a word document or &apos;Click and Drag&apos; over the area you want copied.</source>
        <translation>« Copier » place l’échelle dans le presse-papiers pour la coller dans un document ; ou faites glisser la souris sur la partie à copier.</translation>
    </message>
    <message>
        <source>Ruler Length: </source>
        <translation>Longueur : </translation>
    </message>
    <message>
        <source>Ruler Height: </source>
        <translation>Hauteur : </translation>
    </message>
    <message>
        <source>Number of Grids: </source>
        <translation>Graduations : </translation>
    </message>
    <message>
        <source>Minor Grids: </source>
        <translation>Subdivisions : </translation>
    </message>
    <message>
        <source>Major Grid Starts at: </source>
        <translation>Premier trait long : </translation>
    </message>
    <message>
        <source>Grid Value: </source>
        <translation>Origine : </translation>
    </message>
    <message>
        <source>Marker Position</source>
        <translation>Position du repère</translation>
    </message>
    <message>
        <source>Marker Style</source>
        <translation>Forme du repère</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Règle</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>No program is reading from the pipe</source>
        <translation>Aucun programme ne lit le tube</translation>
    </message>
    <message>
        <source>It is a socket, which takes no file</source>
        <translation>C’est une socket, qui ne reçoit pas de fichier</translation>
    </message>
</context>
<context>
    <name>TFontDialog</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>C&amp;ouleur :</translation>
    </message>
</context>
<context>
    <name>TScalec</name>
    <message>
        <source>PNG picture, screen resolution (*.png)</source>
        <translation>Image PNG, résolution de l’écran (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, print resolution (*.png)</source>
        <translation>Image PNG, résolution d’impression (*.png)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy for &amp;Print</source>
        <translation>Copier pour l’&amp;impression</translation>
    </message>
    <message>
        <source>&amp;Save Picture As...</source>
        <translation>&amp;Enregistrer l’image sous...</translation>
    </message>
    <message>
        <source>&amp;True-Scale Ruler</source>
        <translation>Règle à &amp;taille réelle</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Q&amp;uitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Pondaril &amp;Help</source>
        <translation>&amp;Aide de Pondaril</translation>
    </message>
    <message>
        <source>&amp;New Random Reading</source>
        <translation>&amp;Nouvelle lecture aléatoire</translation>
    </message>
    <message>
        <source>Copy &amp;Answer</source>
        <translation>Copier la ré&amp;ponse</translation>
    </message>
    <message>
        <source>&amp;Ruler</source>
        <translation>&amp;Règle</translation>
    </message>
    <message>
        <source>&amp;Graduated Cylinder/Burrette</source>
        <translation>Éprouvette &amp;graduée/burette</translation>
    </message>
    <message>
        <source>&amp;Triple Beam Balance</source>
        <translation>&amp;Balance à trois fléaux</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Product Name:Pondaril</source>
        <translation>Nom du produit :Pondaril</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Enregistrer l’image sous</translation>
    </message>
    <message>
        <source>Cannot save the picture as &quot;%1&quot;:
%2</source>
        <translation>Impossible d’enregistrer l’image sous « %1 » :
%2</translation>
    </message>
    <message>
        <source>Make &amp;Worksheet...</source>
        <translation>Créer une &amp;fiche d’exercices...</translation>
    </message>
    <message>
        <source>Prints %1 wide: wider than a page</source>
        <translation>S’imprime sur %1 de large : plus large qu’une page</translation>
    </message>
    <message>
        <source>&amp;Reading Rule</source>
        <translation>Règle de &amp;lecture</translation>
    </message>
    <message>
        <source>&amp;Tenth of a Division</source>
        <translation>&amp;Dixième de division</translation>
    </message>
    <message>
        <source>&amp;Fifth of a Division</source>
        <translation>&amp;Cinquième de division</translation>
    </message>
    <message>
        <source>&amp;Half a Division</source>
        <translation>&amp;Moitié de division</translation>
    </message>
    <message>
        <source>&amp;Nearest Mark</source>
        <translation>&amp;Trait le plus proche</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Export &amp;Quiz...</source>
        <translation>Exporter un &amp;quiz...</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>T&amp;hermometer</source>
        <translation>&amp;Thermomètre</translation>
    </message>
    <message>
        <source>&amp;Vernier Caliper</source>
        <translation>&amp;Pied à coulisse</translation>
    </message>
    <message>
        <source>Make Worksheet</source>
        <translation>Créer une fiche d’exercices</translation>
    </message>
    <message>
        <source>Export Quiz</source>
        <translation>Exporter un quiz</translation>
    </message>
</context>
<context>
    <name>Taboutboxp</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Commentaires :</translation>
    </message>
    <message>
        <source>Presented by:</source>
        <translation>Présenté par :</translation>
    </message>
    <message>
        <source>For more info visit:</source>
        <translation>En savoir plus :</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Voir le contrat de licence</translation>
    </message>
    <message>
        <source>return</source>
        <translation>retour</translation>
    </message>
    <message>
        <source>Pondaril logo</source>
        <translation>Logo de Pondaril</translation>
    </message>
    <message>
        <source>Pondaril draws a ruler, a graduated cylinder or burette, a triple beam balance, a thermometer and a vernier caliper for worksheets and tests. Shape each picture with its controls, then copy it, whole or a part dragged out with the mouse, and paste it into your document.</source>
        <translation>Pondaril dessine une règle, une éprouvette ou une burette, une balance à trois fléaux, un thermomètre et un pied à coulisse pour vos fiches et contrôles. Réglez chaque image avec ses commandes, puis copiez-la, entière ou en partie à la souris, et collez-la dans votre document.</translation>
    </message>
</context>
<context>
    <name>ThermometerPage</name>
    <message>
        <source>Thermometer Height: 300</source>
        <translation>Hauteur : 300</translation>
    </message>
    <message>
        <source>Lowest Mark: -10</source>
        <translation>Trait le plus bas : -10</translation>
    </message>
    <message>
        <source>Highest Mark: 110</source>
        <translation>Trait le plus haut : 110</translation>
    </message>
    <message>
        <source>Degrees per Division: </source>
        <translation>Degrés par division : </translation>
    </message>
    <message>
        <source>Numbered Every: </source>
        <translation>Numéroté tous les : </translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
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
        <translation>Double</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Liquide</translation>
    </message>
    <message>
        <source>Red (alcohol)</source>
        <translation>Rouge (alcool)</translation>
    </message>
    <message>
        <source>Blue (alcohol)</source>
        <translation>Bleu (alcool)</translation>
    </message>
    <message>
        <source>Silver (mercury)</source>
        <translation>Argent (mercure)</translation>
    </message>
    <message>
        <source>Show Liquid</source>
        <translation>Voir le liquide</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Thermometer Height: </source>
        <translation>Hauteur : </translation>
    </message>
    <message>
        <source>Lowest Mark: </source>
        <translation>Trait le plus bas : </translation>
    </message>
    <message>
        <source>Highest Mark: </source>
        <translation>Trait le plus haut : </translation>
    </message>
    <message>
        <source>Liquid Level</source>
        <translation>Niveau du liquide</translation>
    </message>
    <message>
        <source>Thermometer Height</source>
        <translation>Hauteur du thermomètre</translation>
    </message>
    <message>
        <source>Lowest Mark</source>
        <translation>Trait le plus bas</translation>
    </message>
    <message>
        <source>Highest Mark</source>
        <translation>Trait le plus haut</translation>
    </message>
    <message>
        <source>Degrees per Division</source>
        <translation>Degrés par division</translation>
    </message>
    <message>
        <source>Numbered Every</source>
        <translation>Numéroté tous les</translation>
    </message>
    <message>
        <source>Thermometer</source>
        <translation>Thermomètre</translation>
    </message>
</context>
<context>
    <name>Tlicensefrm</name>
    <message>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Contrat</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Scroll the Agreement</source>
        <translation>Faire défiler le contrat</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Série %1</translation>
    </message>
    <message>
        <source>Name: ______________________________</source>
        <translation>Nom : ______________________________</translation>
    </message>
    <message>
        <source>Date: ______________</source>
        <translation>Date : ______________</translation>
    </message>
    <message>
        <source>Answer: ________</source>
        <translation>Réponse : ________</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>This bar is 4 inches long when printed at actual size</source>
        <translation>Cette barre mesure 4 pouces une fois imprimée à taille réelle</translation>
    </message>
    <message>
        <source>This bar is 10 cm long when printed at actual size</source>
        <translation>Cette barre mesure 10 cm une fois imprimée à taille réelle</translation>
    </message>
    <message>
        <source>an A4 page</source>
        <translation>une page A4</translation>
    </message>
    <message>
        <source>a Letter page</source>
        <translation>une page Letter</translation>
    </message>
    <message>
        <source>use more minor grids or a shorter ruler</source>
        <translation>utiliser plus de subdivisions ou une règle plus courte</translation>
    </message>
    <message>
        <source>use fewer grids or a shorter ruler</source>
        <translation>utiliser moins de divisions ou une règle plus courte</translation>
    </message>
    <message>
        <source>The ruler is %1 long at true scale; %2 holds %3: %4</source>
        <translation>La règle mesure %1 à l’échelle réelle ; %2 en contient %3 : %4</translation>
    </message>
    <message>
        <source> (zero error %1%2%3)</source>
        <translation> (erreur de zéro %1%2%3)</translation>
    </message>
    <message>
        <source>The PDF could not be written</source>
        <translation>Le PDF n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>The title holds %1, which a file cannot hold</source>
        <translation>Le titre contient %1, qu’aucun fichier ne peut contenir</translation>
    </message>
    <message>
        <source>The instructions hold %1, which a file cannot hold</source>
        <translation>La consigne contient %1, qu’aucun fichier ne peut contenir</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>&amp;Ruler exercises:</source>
        <translation>Exercices de &amp;règle :</translation>
    </message>
    <message>
        <source>&amp;Cylinder exercises:</source>
        <translation>Exercices d’éprou&amp;vette :</translation>
    </message>
    <message>
        <source>&amp;Balance exercises:</source>
        <translation>Exercices de &amp;balance :</translation>
    </message>
    <message>
        <source>T&amp;hermometer exercises:</source>
        <translation>Exercices de t&amp;hermomètre :</translation>
    </message>
    <message>
        <source>&amp;Vernier caliper exercises:</source>
        <translation>Exercices de &amp;pied à coulisse :</translation>
    </message>
    <message>
        <source>Make Worksheet</source>
        <translation>Créer une fiche d’exercices</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>&amp;Consigne :</translation>
    </message>
    <message>
        <source>&amp;Name line</source>
        <translation>Ligne du &amp;nom</translation>
    </message>
    <message>
        <source>&amp;Date line</source>
        <translation>Ligne de la &amp;date</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apier :</translation>
    </message>
    <message>
        <source>Set n&amp;umber:</source>
        <translation>N&amp;uméro de série :</translation>
    </message>
    <message>
        <source>&amp;Mix the instruments</source>
        <translation>&amp;Mélanger les instruments</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>&amp;Enregistrer le PDF...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The set number is a whole number from 0 to %1</source>
        <translation>Le numéro de série est un nombre entier de 0 à %1</translation>
    </message>
    <message>
        <source>Choose at least one exercise</source>
        <translation>Choisissez au moins un exercice</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer le PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot save the worksheet as &quot;%1&quot;:
%2</source>
        <translation>Impossible d’enregistrer la fiche sous « %1 » :
%2</translation>
    </message>
    <message>
        <source>Cannot print the worksheet to &quot;%1&quot;</source>
        <translation>Impossible d’imprimer la fiche vers « %1 »</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Preview Across</source>
        <translation>Aperçu horizontalement</translation>
    </message>
    <message>
        <source>Preview Down</source>
        <translation>Aperçu verticalement</translation>
    </message>
    <message>
        <source>The exercises are drawn from this number: the same number with the same settings makes the same set again, and a new number a new set.</source>
        <translation>Les exercices sont tirés de ce numéro : le même numéro avec les mêmes réglages redonne la même série, un nouveau numéro une nouvelle série.</translation>
    </message>
    <message>
        <source>The same number makes the same set.</source>
        <translation>Le même numéro donne la même série.</translation>
    </message>
    <message>
        <source>Pictures drawn</source>
        <translation>Images dessinées</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Enregistrement de %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <source>Not saved: %1 is as it was</source>
        <translation>Non enregistré : %1 est resté tel quel</translation>
    </message>
    <message>
        <source>Printing to %1</source>
        <translation>Impression vers %1</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Imprimé vers %1</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>Non imprimé</translation>
    </message>
    <message>
        <source>Settings Down</source>
        <translation>Réglages verticalement</translation>
    </message>
</context>
<context>
    <name>WorksheetSettings</name>
    <message>
        <source>Reading Instruments</source>
        <translation>Lecture d’instruments</translation>
    </message>
</context>
</TS>
