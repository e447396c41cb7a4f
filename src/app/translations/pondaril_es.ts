<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnswerKey</name>
    <message>
        <source>%1 (accept %2 to %3)</source>
        <translation>%1 (aceptar de %2 a %3)</translation>
    </message>
</context>
<context>
    <name>BalancePage</name>
    <message>
        <source>Click &apos;Copy&apos; to copy the scale unto clipboard so it can be pasted into a word document or &apos;Click and Drag&apos; over the area you want copied.</source>
        <translation>«Copiar» lleva la escala al portapapeles para pegarla en un documento; o arrastre el ratón sobre la parte que quiera copiar.</translation>
    </message>
    <message>
        <source>plottbbt</source>
        <translation>plottbbt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Show &amp;Sliders</source>
        <translation>Mostrar &amp;jinetillos</translation>
    </message>
    <message>
        <source>Top Beam Rider</source>
        <translation>Jinetillo del brazo superior</translation>
    </message>
    <message>
        <source>Middle Beam Rider</source>
        <translation>Jinetillo del brazo central</translation>
    </message>
    <message>
        <source>Bottom Beam Rider</source>
        <translation>Jinetillo del brazo inferior</translation>
    </message>
    <message>
        <source>Triple Beam Balance</source>
        <translation>Balanza de triple brazo</translation>
    </message>
    <message>
        <source>Total is </source>
        <translation>Total: </translation>
    </message>
    <message>
        <source>Beams numbered 0 to 500 g by 100 g, 0 to 100 g by 10 g and 0 to 10 g by 1 g</source>
        <translation>Brazos graduados de 0 a 500 g de 100 en 100 g, de 0 a 100 g de 10 en 10 g y de 0 a 10 g de 1 en 1 g</translation>
    </message>
</context>
<context>
    <name>CylinderPage</name>
    <message>
        <source>Cylinder Width: 100</source>
        <translation>Anchura: 100</translation>
    </message>
    <message>
        <source>Cylinder Height: 150</source>
        <translation>Altura: 150</translation>
    </message>
    <message>
        <source>Number of Grids: 10</source>
        <translation>Divisiones: 10</translation>
    </message>
    <message>
        <source>Minor Grids: 10</source>
        <translation>Subdivisiones: 10</translation>
    </message>
    <message>
        <source>Major Grid Starts at: 1 </source>
        <translation>Primera marca larga: 1 </translation>
    </message>
    <message>
        <source>Liquicurve Size: 10</source>
        <translation>Menisco: 10</translation>
    </message>
    <message>
        <source>Liquid Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Grid Value: 40</source>
        <translation>Inicio: 40</translation>
    </message>
    <message>
        <source>cdrawbt</source>
        <translation>cdrawbt</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Show Liquicurve</source>
        <translation>Mostrar menisco</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Probeta</translation>
    </message>
    <message>
        <source>Burette</source>
        <translation>Bureta</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Scale Increment</source>
        <translation>Paso de la escala</translation>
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
        <translation>Anchura: </translation>
    </message>
    <message>
        <source>Cylinder Height: </source>
        <translation>Altura: </translation>
    </message>
    <message>
        <source>Number of Grids: </source>
        <translation>Divisiones: </translation>
    </message>
    <message>
        <source>Minor Grids: </source>
        <translation>Subdivisiones: </translation>
    </message>
    <message>
        <source>Major Grid Starts at: </source>
        <translation>Primera marca larga: </translation>
    </message>
    <message>
        <source>Liquicurve size: </source>
        <translation>Menisco: </translation>
    </message>
    <message>
        <source>Grid Value: </source>
        <translation>Inicio: </translation>
    </message>
    <message>
        <source>Liquid Level</source>
        <translation>Nivel del líquido</translation>
    </message>
    <message>
        <source>Liquid Colour Sample</source>
        <translation>Muestra del color del líquido</translation>
    </message>
    <message>
        <source>Numbered From</source>
        <translation>Numerada desde</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Graduated Cylinder/Burette</source>
        <translation>Probeta graduada/bureta</translation>
    </message>
    <message>
        <source>%1 of %2 grids, %3 minor grids to a major one, numbered from %4 in steps of %5 from the %6</source>
        <translation>%1 de %2 divisiones, %3 subdivisiones por división principal, numerada desde %4 en pasos de %5 desde %6</translation>
    </message>
    <message>
        <source>top</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>abajo</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pondaril Help</source>
        <translation>Ayuda de Pondaril</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>No liquid shown</source>
        <translation>No se muestra líquido</translation>
    </message>
    <message>
        <source>No marker shown</source>
        <translation>No se muestra marca</translation>
    </message>
    <message>
        <source>Balance reads</source>
        <translation>La balanza indica</translation>
    </message>
    <message>
        <source>Liquid level reads</source>
        <translation>El nivel del líquido indica</translation>
    </message>
    <message>
        <source>Marker reads</source>
        <translation>La marca indica</translation>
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
        <translation>Longitud: 550</translation>
    </message>
    <message>
        <source>Ruler Height: 100</source>
        <translation>Altura: 100</translation>
    </message>
    <message>
        <source>Number of Grids: 100</source>
        <translation>Divisiones: 100</translation>
    </message>
    <message>
        <source>Minor Grids: 10</source>
        <translation>Subdivisiones: 10</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrica</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Major Grid Starts at: 1 </source>
        <translation>Primera marca larga: 1 </translation>
    </message>
    <message>
        <source>Grid Value: 0</source>
        <translation>Inicio: 0</translation>
    </message>
    <message>
        <source>Scale Increment</source>
        <translation>Paso de la escala</translation>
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
        <translation>Mostrar marca</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Arrow 1</source>
        <translation>Flecha 1</translation>
    </message>
    <message>
        <source>Arrow 2</source>
        <translation>Flecha 2</translation>
    </message>
    <message>
        <source>Arrow 3</source>
        <translation>Flecha 3</translation>
    </message>
    <message>
        <source>Click &apos;Copy&apos; to copy the scale unto clipboard so it can be pasted into a word document or &apos;Click and Drag&apos; over the area you want copied.</source>
        <translation>«Copiar» lleva la escala al portapapeles para pegarla en un documento; o arrastre el ratón sobre la parte que quiera copiar.</translation>
    </message>
    <message>
        <source>Ruler Length: </source>
        <translation>Longitud: </translation>
    </message>
    <message>
        <source>Ruler Height: </source>
        <translation>Altura: </translation>
    </message>
    <message>
        <source>Number of Grids: </source>
        <translation>Divisiones: </translation>
    </message>
    <message>
        <source>Minor Grids: </source>
        <translation>Subdivisiones: </translation>
    </message>
    <message>
        <source>Major Grid Starts at: </source>
        <translation>Primera marca larga: </translation>
    </message>
    <message>
        <source>Grid Value: </source>
        <translation>Inicio: </translation>
    </message>
    <message>
        <source>Marker Position</source>
        <translation>Posición de la marca</translation>
    </message>
    <message>
        <source>Marker Style</source>
        <translation>Forma de la marca</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Metric ruler of %1 grids, %2 minor grids to a major one, numbered from %3 in steps of %4</source>
        <translation>Regla métrica de %1 divisiones, %2 subdivisiones por división principal, numerada desde %3 en pasos de %4</translation>
    </message>
    <message>
        <source>Inch ruler of %1 grids, %2 minor grids to a major one, numbered from %3 in steps of %4</source>
        <translation>Regla en pulgadas de %1 divisiones, %2 subdivisiones por división principal, numerada desde %3 en pasos de %4</translation>
    </message>
</context>
<context>
    <name>TFontDialog</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>C&amp;olor:</translation>
    </message>
</context>
<context>
    <name>TScalec</name>
    <message>
        <source>PNG picture, screen resolution (*.png)</source>
        <translation>Imagen PNG, resolución de pantalla (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, print resolution (*.png)</source>
        <translation>Imagen PNG, resolución de impresión (*.png)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy for &amp;Print</source>
        <translation>Copiar para &amp;imprimir</translation>
    </message>
    <message>
        <source>&amp;Save Picture As...</source>
        <translation>&amp;Guardar imagen como...</translation>
    </message>
    <message>
        <source>&amp;True-Scale Ruler</source>
        <translation>Regla a &amp;escala real</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Pondaril &amp;Help</source>
        <translation>A&amp;yuda de Pondaril</translation>
    </message>
    <message>
        <source>&amp;New Random Reading</source>
        <translation>&amp;Nueva lectura aleatoria</translation>
    </message>
    <message>
        <source>Copy &amp;Answer</source>
        <translation>Copiar la res&amp;puesta</translation>
    </message>
    <message>
        <source>&amp;Ruler</source>
        <translation>&amp;Regla</translation>
    </message>
    <message>
        <source>&amp;Graduated Cylinder/Burrette</source>
        <translation>Probeta &amp;graduada/bureta</translation>
    </message>
    <message>
        <source>&amp;Triple Beam Balance</source>
        <translation>Balanza de &amp;triple brazo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Product Name:Pondaril</source>
        <translation>Nombre del producto:Pondaril</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <source>Cannot save the picture as &quot;%1&quot;:
%2</source>
        <translation>No se puede guardar la imagen como «%1»:
%2</translation>
    </message>
    <message>
        <source>Make &amp;Worksheet...</source>
        <translation>Crear &amp;hoja de trabajo...</translation>
    </message>
    <message>
        <source>Prints %1 wide: wider than a page</source>
        <translation>Se imprime con %1 de ancho: más ancho que una página</translation>
    </message>
    <message>
        <source>&amp;Reading Rule</source>
        <translation>Regla de &amp;lectura</translation>
    </message>
    <message>
        <source>&amp;Tenth of a Division</source>
        <translation>&amp;Décima de división</translation>
    </message>
    <message>
        <source>&amp;Fifth of a Division</source>
        <translation>&amp;Quinta de división</translation>
    </message>
    <message>
        <source>&amp;Half a Division</source>
        <translation>&amp;Media división</translation>
    </message>
    <message>
        <source>&amp;Nearest Mark</source>
        <translation>Marca más &amp;cercana</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>Taboutboxp</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>Pondaril draws a ruler, a graduated cylinder or burette and a triple beam balance for worksheets and tests. Shape each picture with its controls, then copy it, whole or a part dragged out with the mouse, and paste it into your document.</source>
        <translation>Pondaril dibuja una regla, una probeta graduada o una bureta y una balanza de triple brazo para fichas de trabajo y exámenes. Ajuste cada imagen con sus controles y cópiela, entera o una parte arrastrada con el ratón; luego péguela en su documento.</translation>
    </message>
    <message>
        <source>Presented by:</source>
        <translation>Presentado por:</translation>
    </message>
    <message>
        <source>For more info visit:</source>
        <translation>Más información:</translation>
    </message>
    <message>
        <source>View License Agreement</source>
        <translation>Ver el contrato de licencia</translation>
    </message>
    <message>
        <source>return</source>
        <translation>volver</translation>
    </message>
    <message>
        <source>Pondaril logo</source>
        <translation>Logotipo de Pondaril</translation>
    </message>
</context>
<context>
    <name>Tlicensefrm</name>
    <message>
        <source>License Agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Scroll the Agreement</source>
        <translation>Desplazar el contrato</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>&amp;Ruler exercises:</source>
        <translation>Ejercicios de &amp;regla:</translation>
    </message>
    <message>
        <source>&amp;Cylinder exercises:</source>
        <translation>Ejercicios de &amp;probeta:</translation>
    </message>
    <message>
        <source>&amp;Balance exercises:</source>
        <translation>Ejercicios de &amp;balanza:</translation>
    </message>
    <message>
        <source>T&amp;hermometer exercises:</source>
        <translation>Ejercicios de t&amp;ermómetro:</translation>
    </message>
    <message>
        <source>&amp;Vernier caliper exercises:</source>
        <translation>Ejercicios de &amp;calibre:</translation>
    </message>
    <message>
        <source>Make Worksheet</source>
        <translation>Crear hoja de trabajo</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>Instr&amp;ucciones:</translation>
    </message>
    <message>
        <source>&amp;Name line</source>
        <translation>Línea para el &amp;nombre</translation>
    </message>
    <message>
        <source>&amp;Date line</source>
        <translation>Línea para la &amp;fecha</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apel:</translation>
    </message>
    <message>
        <source>Set n&amp;umber:</source>
        <translation>Número de &amp;serie:</translation>
    </message>
    <message>
        <source>&amp;Mix the instruments</source>
        <translation>&amp;Mezclar los instrumentos</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>&amp;Guardar PDF...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The set number is a whole number from 0 to %1</source>
        <translation>El número de serie es un número entero de 0 a %1</translation>
    </message>
    <message>
        <source>Choose at least one exercise</source>
        <translation>Elija al menos un ejercicio</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot save the worksheet as &quot;%1&quot;:
%2</source>
        <translation>No se puede guardar la hoja como «%1»:
%2</translation>
    </message>
    <message>
        <source>Cannot print the worksheet to &quot;%1&quot;</source>
        <translation>No se puede imprimir la hoja en «%1»</translation>
    </message>
</context>
</TS>
