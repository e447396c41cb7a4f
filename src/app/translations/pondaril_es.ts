<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnswerKey</name>
    <message>
        <source>%1 (accept %2 to %3)</source>
        <translation>%1 (aceptar de %2 a %3)</translation>
    </message>
    <message>
        <source>%1 %2%3, zero error %4%5%3, %6 </source>
        <translation>%1 %2%3, error de cero %4%5%3, %6 </translation>
    </message>
    <message>
        <source>%1%2 (accept %3 to %4)</source>
        <translation>%1%2 (aceptar de %3 a %4)</translation>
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
</context>
<context>
    <name>CaliperPage</name>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Least Count: </source>
        <translation>Apreciación: </translation>
    </message>
    <message>
        <source>Pixels per mm: 20</source>
        <translation>Píxeles por mm: 20</translation>
    </message>
    <message>
        <source>Zero Error: 0</source>
        <translation>Error de cero: 0</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Show Jaws</source>
        <translation>Mostrar las mandíbulas</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Pixels per mm: </source>
        <translation>Píxeles por mm: </translation>
    </message>
    <message>
        <source>Zero Error: </source>
        <translation>Error de cero: </translation>
    </message>
    <message>
        <source>Least Count</source>
        <translation>Apreciación</translation>
    </message>
    <message>
        <source>Pixels per mm</source>
        <translation>Píxeles por mm</translation>
    </message>
    <message>
        <source>Zero Error</source>
        <translation>Error de cero</translation>
    </message>
    <message>
        <source>Vernier Caliper</source>
        <translation>Calibre con nonio</translation>
    </message>
    <message>
        <source>Picture Across</source>
        <translation>Imagen en horizontal</translation>
    </message>
    <message>
        <source>Picture Down</source>
        <translation>Imagen en vertical</translation>
    </message>
    <message>
        <source>%1 mm (%2 divisions over %3 mm)</source>
        <translation>%1 mm (%2 divisiones en %3 mm)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>The file&apos;s format: %1.</source>
        <translation>El formato del archivo: %1.</translation>
    </message>
    <message>
        <source>--seed: &quot;%1&quot; is not a whole number from 0 to %2</source>
        <translation>--seed: «%1» no es un número entero de 0 a %2</translation>
    </message>
    <message>
        <source>--paper: &quot;%1&quot; is not a4 or letter</source>
        <translation>--paper: «%1» no es a4 ni letter</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is not a count from 0 to %3</source>
        <translation>--%1: «%2» no es una cantidad de 0 a %3</translation>
    </message>
    <message>
        <source>no exercises: every count is 0</source>
        <translation>ningún ejercicio: todas las cantidades son 0</translation>
    </message>
    <message>
        <source>--title: longer than %1 characters</source>
        <translation>--title: más de %1 caracteres</translation>
    </message>
    <message>
        <source>--title: holds a control character</source>
        <translation>--title: contiene un carácter de control</translation>
    </message>
    <message>
        <source>no file to write: give -o %1</source>
        <translation>ningún archivo que escribir: indique -o %1</translation>
    </message>
    <message>
        <source>--format: &quot;%1&quot; is not %2</source>
        <translation>--format: «%1» no es %2</translation>
    </message>
    <message>
        <source>-o: &quot;%1&quot; does not end in %2: give --format %3</source>
        <translation>-o: «%1» no termina en %2: indique --format %3</translation>
    </message>
    <message>
        <source>Exercises of the ruler (0 to 30).</source>
        <translation>Ejercicios de regla (0 a 30).</translation>
    </message>
    <message>
        <source>Exercises of the graduated cylinder (0 to 30).</source>
        <translation>Ejercicios de probeta graduada (0 a 30).</translation>
    </message>
    <message>
        <source>Exercises of the triple beam balance (0 to 30).</source>
        <translation>Ejercicios de balanza de triple brazo (0 a 30).</translation>
    </message>
    <message>
        <source>Exercises of the thermometer (0 to 30).</source>
        <translation>Ejercicios de termómetro (0 a 30).</translation>
    </message>
    <message>
        <source>Exercises of the vernier caliper (0 to 30).</source>
        <translation>Ejercicios de calibre (0 a 30).</translation>
    </message>
    <message>
        <source>The set&apos;s number (0 to 4294967295): the same number makes the same set. A new one when not given.</source>
        <translation>El número de la serie (0 a 4294967295): el mismo número da la misma serie. Uno nuevo si no se indica.</translation>
    </message>
    <message>
        <source>a4 or letter; the locale&apos;s paper when not given.</source>
        <translation>a4 o letter; si no se indica, el papel de la configuración regional.</translation>
    </message>
    <message>
        <source>The sheet&apos;s title, as plain text (&quot;Reading Instruments&quot;).</source>
        <translation>El título de la hoja, como texto sin formato («Lectura de instrumentos»).</translation>
    </message>
    <message>
        <source>Leaves out the Name line.</source>
        <translation>Omite la línea para el nombre.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Usage: %1 %2 [options] %3-o %4</source>
        <translation>Uso: %1 %2 [opciones] %3-o %4</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>Makes a worksheet of reading exercises from the pages&apos; start-up settings, with its answer
key, and prints the file&apos;s path. Needs no display. Without a count, 4 of each instrument.</source>
        <translation>Crea una hoja de ejercicios de lectura a partir de los ajustes iniciales de las páginas, con sus
soluciones, y muestra la ruta del archivo. No necesita pantalla. Sin cantidad, 4 de cada instrumento.</translation>
    </message>
    <message>
        <source>Makes a quiz bank of the same exercises as the worksheet verb, each question with its
picture and its answer, and prints the file&apos;s path. Needs no display. The format is
--format&apos;s, or the file&apos;s ending: .xml a Moodle XML bank, .zip a QTI 2.1 package.</source>
        <translation>Crea un banco de preguntas con los mismos ejercicios que «worksheet», cada pregunta con su
imagen y su respuesta, y muestra la ruta del archivo. No necesita pantalla. El formato es el
de --format, o la extensión del archivo: .xml un banco Moodle XML, .zip un paquete QTI 2.1.</translation>
    </message>
    <message>
        <source>Draws a ruler, a graduated cylinder or burette, a triple beam balance, a
thermometer and a vernier caliper, ready to copy to the clipboard and paste
into a worksheet.
Qt&apos;s own options (-platform, -display, -style, -reverse and others) work too.</source>
        <translation>Dibuja una regla, una probeta graduada o una bureta, una balanza de triple brazo, un
termómetro y un calibre, listos para copiar al portapapeles y pegar en una hoja de
trabajo.
También funcionan las opciones propias de Qt (-platform, -display, -style, -reverse y otras).</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>%1: ignoring the arguments after the options: %2
</source>
        <translation>%1: se ignoran los argumentos tras las opciones: %2
</translation>
    </message>
    <message>
        <source>pondaril: no display available (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>pondaril: no hay pantalla disponible (DISPLAY y WAYLAND_DISPLAY no están definidas)</translation>
    </message>
    <message>
        <source>pondaril: cannot open the display %1</source>
        <translation>pondaril: no se puede abrir la pantalla %1</translation>
    </message>
    <message>
        <source>pondaril: cannot start the Qt platform &quot;%1&quot;</source>
        <translation>pondaril: no se puede iniciar la plataforma Qt «%1»</translation>
    </message>
    <message>
        <source>pondaril: lost the connection to the display %1</source>
        <translation>pondaril: se perdió la conexión con la pantalla %1</translation>
    </message>
    <message>
        <source>pondaril %1: cannot write &quot;%2&quot;: %3
</source>
        <translation>pondaril %1: no se puede escribir «%2»: %3
</translation>
    </message>
    <message>
        <source>pondaril: no usable fonts; install fonts-liberation2</source>
        <translation>pondaril: no hay fuentes utilizables; instale fonts-liberation2</translation>
    </message>
    <message>
        <source>--title: holds %1, which a file cannot hold</source>
        <translation>--title: contiene %1, que ningún archivo puede contener</translation>
    </message>
    <message>
        <source>The file to write, or - for the standard output.</source>
        <translation>El archivo que se escribe, o - para la salida estándar.</translation>
    </message>
    <message>
        <source>%1: given more than once</source>
        <translation>%1: dado más de una vez</translation>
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
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>A metric ruler</source>
        <translation>Una regla métrica</translation>
    </message>
    <message>
        <source>An inch ruler</source>
        <translation>Una regla en pulgadas</translation>
    </message>
    <message>
        <source>graduated cylinder</source>
        <translation>Una probeta graduada</translation>
    </message>
    <message>
        <source>burette</source>
        <translation>Una bureta</translation>
    </message>
    <message>
        <source>, and the top of its liquid column to read.</source>
        <translation>, y el extremo superior de su columna de líquido para leer.</translation>
    </message>
    <message>
        <source>The scales of a vernier caliper, magnified: a main scale in millimetres numbered in centimetres, and below it a vernier scale numbered 0 to 10 with a least count of %1.</source>
        <translation>Las escalas de un calibre, ampliadas: una escala principal en milímetros numerada en centímetros y, debajo, un nonio numerado de 0 a 10 con una apreciación de %1.</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Probeta</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <source>Thermometer</source>
        <translation>Termómetro</translation>
    </message>
    <message>
        <source>Caliper</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>What length does the ruler show at the marker?</source>
        <translation>¿Qué longitud indica la regla en la marca?</translation>
    </message>
    <message>
        <source>What volume does the graduated cylinder show?</source>
        <translation>¿Qué volumen indica la probeta graduada?</translation>
    </message>
    <message>
        <source>What volume does the burette show?</source>
        <translation>¿Qué volumen indica la bureta?</translation>
    </message>
    <message>
        <source>What mass does the triple beam balance show?</source>
        <translation>¿Qué masa indica la balanza de triple brazo?</translation>
    </message>
    <message>
        <source>What temperature does the thermometer show?</source>
        <translation>¿Qué temperatura indica el termómetro?</translation>
    </message>
    <message>
        <source>What length does the vernier caliper show?</source>
        <translation>¿Qué longitud indica el calibre?</translation>
    </message>
    <message>
        <source>With its jaws closed, this caliper reads %1%2 %3. </source>
        <translation>Con las mandíbulas cerradas, este calibre indica %1%2 %3. </translation>
    </message>
    <message>
        <source> Give your answer in the numbers of its scale.</source>
        <translation> Da tu respuesta en los números de su escala.</translation>
    </message>
    <message>
        <source> Give your answer in %1.</source>
        <translation> Da tu respuesta en %1.</translation>
    </message>
    <message>
        <source>without numbers</source>
        <translation>sin números</translation>
    </message>
    <message>
        <source>with one number, %1</source>
        <translation>con un solo número, %1</translation>
    </message>
    <message>
        <source>numbered %1 from left to right</source>
        <translation>numerada %1 de izquierda a derecha</translation>
    </message>
    <message>
        <source>numbered %1 from the top down</source>
        <translation>numerada %1 de arriba abajo</translation>
    </message>
    <message>
        <source>numbered %1 from the bottom up</source>
        <translation>numerada %1 de abajo arriba</translation>
    </message>
    <message>
        <source>numbered from %1 at the left to %2 at the right in steps of %3</source>
        <translation>numerada de %1 a la izquierda a %2 a la derecha en pasos de %3</translation>
    </message>
    <message>
        <source>numbered from %1 at the top to %2 at the bottom in steps of %3</source>
        <translation>numerada de %1 arriba a %2 abajo en pasos de %3</translation>
    </message>
    <message>
        <source>numbered from %1 at the bottom to %2 at the top in steps of %3</source>
        <translation>numerada de %1 abajo a %2 arriba en pasos de %3</translation>
    </message>
    <message>
        <source>%1 with %2 divisions and a major tick every %3 divisions, %4, and a marker at the point to read.</source>
        <translation>%1 con %2 divisiones y una marca larga cada %3 divisiones, %4, y una marca en el punto que se debe leer.</translation>
    </message>
    <message>
        <source>A %1 holding a liquid, with %2 divisions and a major tick every %3 divisions, %4, and the liquid&apos;s curved surface to read.</source>
        <translation>%1 con un líquido, con %2 divisiones y una marca larga cada %3 divisiones, %4, y el menisco del líquido para leer.</translation>
    </message>
    <message>
        <source>ticked from %1 to %2 in divisions of %3, %4</source>
        <translation>graduada de %1 a %2 en divisiones de %3, %4</translation>
    </message>
    <message>
        <source>A liquid-in-glass thermometer with a scale %1</source>
        <translation>Un termómetro de líquido con una escala %1</translation>
    </message>
    <message>
        <source>, and beside it a Fahrenheit scale %1</source>
        <translation>, y al lado una escala Fahrenheit %1</translation>
    </message>
    <message>
        <source>%1: %2 divisions over %3</source>
        <translation>%1: %2 divisiones en %3</translation>
    </message>
    <message>
        <source>A triple beam balance with three beams, each numbered from 0 at the left: the top one to %1 in steps of %2, the middle one to %3 in steps of %4, and the bottom one to %5 in steps of %6 with a tick every %7; a rider on each.</source>
        <translation>Una balanza de triple brazo con tres brazos, cada uno numerado desde 0 a la izquierda: el superior hasta %1 en pasos de %2, el del medio hasta %3 en pasos de %4, y el inferior hasta %5 en pasos de %6 con una marca cada %7; un jinetillo en cada uno.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pondaril Help</source>
        <translation>Ayuda de Pondaril</translation>
    </message>
    <message>
        <source>:/help/using.md</source>
        <extracomment>The help text&apos;s file in this language: :/help/using_LANGUAGE.md</extracomment>
        <translation>:/help/using_es.md</translation>
    </message>
</context>
<context>
    <name>PictureCopier</name>
    <message>
        <source>Cannot open clipboard</source>
        <translation>No se puede abrir el portapapeles</translation>
    </message>
    <message>
        <source>Not enough memory to draw the picture</source>
        <translation>No hay memoria suficiente para dibujar la imagen</translation>
    </message>
</context>
<context>
    <name>QuizButtons</name>
    <message>
        <source>Moodle XML question bank (*.xml)</source>
        <translation>Banco de preguntas Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>QTI 2.1 package (*.zip)</source>
        <translation>Paquete QTI 2.1 (*.zip)</translation>
    </message>
    <message>
        <source>Save &amp;ODT...</source>
        <translation>Guardar O&amp;DT...</translation>
    </message>
    <message>
        <source>Save &amp;Quiz...</source>
        <translation>Guardar cuestionari&amp;o...</translation>
    </message>
    <message>
        <source>Save ODT</source>
        <translation>Guardar ODT</translation>
    </message>
    <message>
        <source>OpenDocument text (*.odt)</source>
        <translation>Texto OpenDocument (*.odt)</translation>
    </message>
    <message>
        <source>Save Quiz</source>
        <translation>Guardar cuestionario</translation>
    </message>
    <message>
        <source>Cannot save the worksheet as &quot;%1&quot;:
%2</source>
        <translation>No se puede guardar la hoja de trabajo como «%1»:
%2</translation>
    </message>
    <message>
        <source>Cannot save the quiz as &quot;%1&quot;:
%2</source>
        <translation>No se puede guardar el cuestionario como «%1»:
%2</translation>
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
    <message>
        <source>No riders shown</source>
        <translation>No se muestran jinetillos</translation>
    </message>
    <message>
        <source>Caliper reads</source>
        <translation>El calibre indica</translation>
    </message>
    <message>
        <source>length</source>
        <translation>longitud</translation>
    </message>
    <message>
        <source>Thermometer reads</source>
        <translation>El termómetro indica</translation>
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
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>No program is reading from the pipe</source>
        <translation>Ningún programa lee de la tubería</translation>
    </message>
    <message>
        <source>It is a socket, which takes no file</source>
        <translation>Es un socket, que no admite un archivo</translation>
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
    <message>
        <source>Export &amp;Quiz...</source>
        <translation>E&amp;xportar cuestionario...</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>T&amp;hermometer</source>
        <translation>T&amp;ermómetro</translation>
    </message>
    <message>
        <source>&amp;Vernier Caliper</source>
        <translation>Ca&amp;libre</translation>
    </message>
    <message>
        <source>Make Worksheet</source>
        <translation>Crear hoja de trabajo</translation>
    </message>
    <message>
        <source>Export Quiz</source>
        <translation>Exportar cuestionario</translation>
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
    <message>
        <source>Pondaril draws a ruler, a graduated cylinder or burette, a triple beam balance, a thermometer and a vernier caliper for worksheets and tests. Shape each picture with its controls, then copy it, whole or a part dragged out with the mouse, and paste it into your document.</source>
        <translation>Pondaril dibuja una regla, una probeta graduada o una bureta, una balanza de triple brazo, un termómetro y un calibre para fichas de trabajo y exámenes. Ajuste cada imagen con sus controles y cópiela, entera o una parte arrastrada con el ratón; luego péguela en su documento.</translation>
    </message>
</context>
<context>
    <name>ThermometerPage</name>
    <message>
        <source>Thermometer Height: 300</source>
        <translation>Altura: 300</translation>
    </message>
    <message>
        <source>Lowest Mark: -10</source>
        <translation>Marca inferior: -10</translation>
    </message>
    <message>
        <source>Highest Mark: 110</source>
        <translation>Marca superior: 110</translation>
    </message>
    <message>
        <source>Degrees per Division: </source>
        <translation>Grados por división: </translation>
    </message>
    <message>
        <source>Numbered Every: </source>
        <translation>Numerado cada: </translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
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
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Líquido</translation>
    </message>
    <message>
        <source>Red (alcohol)</source>
        <translation>Rojo (alcohol)</translation>
    </message>
    <message>
        <source>Blue (alcohol)</source>
        <translation>Azul (alcohol)</translation>
    </message>
    <message>
        <source>Silver (mercury)</source>
        <translation>Plata (mercurio)</translation>
    </message>
    <message>
        <source>Show Liquid</source>
        <translation>Mostrar el líquido</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Thermometer Height: </source>
        <translation>Altura: </translation>
    </message>
    <message>
        <source>Lowest Mark: </source>
        <translation>Marca inferior: </translation>
    </message>
    <message>
        <source>Highest Mark: </source>
        <translation>Marca superior: </translation>
    </message>
    <message>
        <source>Liquid Level</source>
        <translation>Nivel del líquido</translation>
    </message>
    <message>
        <source>Thermometer Height</source>
        <translation>Altura del termómetro</translation>
    </message>
    <message>
        <source>Lowest Mark</source>
        <translation>Marca inferior</translation>
    </message>
    <message>
        <source>Highest Mark</source>
        <translation>Marca superior</translation>
    </message>
    <message>
        <source>Degrees per Division</source>
        <translation>Grados por división</translation>
    </message>
    <message>
        <source>Numbered Every</source>
        <translation>Numerado cada</translation>
    </message>
    <message>
        <source>Thermometer</source>
        <translation>Termómetro</translation>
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
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Serie %1</translation>
    </message>
    <message>
        <source>Name: ______________________________</source>
        <translation>Nombre: ______________________________</translation>
    </message>
    <message>
        <source>Date: ______________</source>
        <translation>Fecha: ______________</translation>
    </message>
    <message>
        <source>Answer: ________</source>
        <translation>Respuesta: ________</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>This bar is 4 inches long when printed at actual size</source>
        <translation>Esta barra mide 4 pulgadas si se imprime a tamaño real</translation>
    </message>
    <message>
        <source>This bar is 10 cm long when printed at actual size</source>
        <translation>Esta barra mide 10 cm si se imprime a tamaño real</translation>
    </message>
    <message>
        <source>an A4 page</source>
        <translation>una página A4</translation>
    </message>
    <message>
        <source>a Letter page</source>
        <translation>una página Letter</translation>
    </message>
    <message>
        <source>use more minor grids or a shorter ruler</source>
        <translation>use más subdivisiones o una regla más corta</translation>
    </message>
    <message>
        <source>use fewer grids or a shorter ruler</source>
        <translation>use menos divisiones o una regla más corta</translation>
    </message>
    <message>
        <source>The ruler is %1 long at true scale; %2 holds %3: %4</source>
        <translation>La regla mide %1 a escala real; %2 admite %3: %4</translation>
    </message>
    <message>
        <source> (zero error %1%2%3)</source>
        <translation> (error de cero %1%2%3)</translation>
    </message>
    <message>
        <source>The PDF could not be written</source>
        <translation>No se pudo escribir el PDF</translation>
    </message>
    <message>
        <source>The title holds %1, which a file cannot hold</source>
        <translation>El título contiene %1, que ningún archivo puede contener</translation>
    </message>
    <message>
        <source>The instructions hold %1, which a file cannot hold</source>
        <translation>Las instrucciones contienen %1, que ningún archivo puede contener</translation>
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
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Preview Across</source>
        <translation>Vista previa en horizontal</translation>
    </message>
    <message>
        <source>Preview Down</source>
        <translation>Vista previa en vertical</translation>
    </message>
    <message>
        <source>The exercises are drawn from this number: the same number with the same settings makes the same set again, and a new number a new set.</source>
        <translation>Los ejercicios se sacan de este número: el mismo número con los mismos ajustes vuelve a dar la misma serie, y un número nuevo una serie nueva.</translation>
    </message>
    <message>
        <source>The same number makes the same set.</source>
        <translation>El mismo número da la misma serie.</translation>
    </message>
    <message>
        <source>Pictures drawn</source>
        <translation>Imágenes dibujadas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Guardando %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>Not saved: %1 is as it was</source>
        <translation>No guardado: %1 sigue como estaba</translation>
    </message>
    <message>
        <source>Printing to %1</source>
        <translation>Imprimiendo en %1</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Impreso en %1</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>No impreso</translation>
    </message>
    <message>
        <source>Settings Down</source>
        <translation>Ajustes en vertical</translation>
    </message>
</context>
<context>
    <name>WorksheetSettings</name>
    <message>
        <source>Reading Instruments</source>
        <translation>Lectura de instrumentos</translation>
    </message>
</context>
</TS>
