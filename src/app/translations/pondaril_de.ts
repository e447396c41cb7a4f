<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnswerKey</name>
    <message>
        <source>%1 (accept %2 to %3)</source>
        <translation>%1 (gelten lassen: %2 bis %3)</translation>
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
    <message>
        <source>Beams numbered 0 to 500 g by 100 g, 0 to 100 g by 10 g and 0 to 10 g by 1 g</source>
        <translation>Balken beziffert von 0 bis 500 g in Schritten von 100 g, von 0 bis 100 g in Schritten von 10 g und von 0 bis 10 g in Schritten von 1 g</translation>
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
    <message>
        <source>%1 of %2 grids, %3 minor grids to a major one, numbered from %4 in steps of %5 from the %6</source>
        <translation>%1 mit %2 Teilungen, %3 Unterteilungen je Hauptteilung, beziffert ab %4 in Schritten von %5 von %6</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pondaril Help</source>
        <translation>Pondaril-Hilfe</translation>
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
    <message>
        <source>Metric ruler of %1 grids, %2 minor grids to a major one, numbered from %3 in steps of %4</source>
        <translation>Metrisches Lineal mit %1 Teilungen, %2 Unterteilungen je Hauptteilung, beziffert ab %3 in Schritten von %4</translation>
    </message>
    <message>
        <source>Inch ruler of %1 grids, %2 minor grids to a major one, numbered from %3 in steps of %4</source>
        <translation>Zoll-Lineal mit %1 Teilungen, %2 Unterteilungen je Hauptteilung, beziffert ab %3 in Schritten von %4</translation>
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
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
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
        <source>Pondaril draws a ruler, a graduated cylinder or burette and a triple beam balance for worksheets and tests. Shape each picture with its controls, then copy it, whole or a part dragged out with the mouse, and paste it into your document.</source>
        <translation>Pondaril zeichnet ein Lineal, einen Messzylinder oder eine Bürette und eine Dreibalkenwaage für Arbeitsblätter und Tests. Gestalten Sie jedes Bild mit seinen Einstellungen, kopieren Sie es dann ganz oder einen mit der Maus aufgezogenen Ausschnitt und fügen Sie es in Ihr Dokument ein.</translation>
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
</context>
</TS>
