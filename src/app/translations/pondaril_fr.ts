<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AnswerKey</name>
    <message>
        <source>%1 (accept %2 to %3)</source>
        <translation>%1 (accepter de %2 à %3)</translation>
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
    <message>
        <source>Beams numbered 0 to 500 g by 100 g, 0 to 100 g by 10 g and 0 to 10 g by 1 g</source>
        <translation>Fléaux gradués de 0 à 500 g par 100 g, de 0 à 100 g par 10 g et de 0 à 10 g par 1 g</translation>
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
    <message>
        <source>%1 of %2 grids, %3 minor grids to a major one, numbered from %4 in steps of %5 from the %6</source>
        <translation>%1 de %2 graduations, %3 sous-graduations par graduation principale, numérotée à partir de %4 par pas de %5 depuis le %6</translation>
    </message>
    <message>
        <source>top</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>bas</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pondaril Help</source>
        <translation>Aide de Pondaril</translation>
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
    <message>
        <source>Metric ruler of %1 grids, %2 minor grids to a major one, numbered from %3 in steps of %4</source>
        <translation>Règle métrique de %1 graduations, %2 sous-graduations par graduation principale, numérotée à partir de %3 par pas de %4</translation>
    </message>
    <message>
        <source>Inch ruler of %1 grids, %2 minor grids to a major one, numbered from %3 in steps of %4</source>
        <translation>Règle en pouces de %1 graduations, %2 sous-graduations par graduation principale, numérotée à partir de %3 par pas de %4</translation>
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
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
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
        <source>Pondaril draws a ruler, a graduated cylinder or burette and a triple beam balance for worksheets and tests. Shape each picture with its controls, then copy it, whole or a part dragged out with the mouse, and paste it into your document.</source>
        <translation>Pondaril dessine une règle, une éprouvette graduée ou une burette et une balance à trois fléaux pour les fiches d’exercices et les contrôles. Réglez chaque image avec ses commandes, puis copiez-la, entière ou une partie tracée à la souris, et collez-la dans votre document.</translation>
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
</context>
</TS>
