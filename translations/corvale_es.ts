<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ardenwick::TMainForm</name>
    <message>
        <source>Control Pad slider</source>
        <translation>Control deslizante del mando</translation>
    </message>
    <message>
        <source>Run time in seconds</source>
        <translation>Tiempo de la prueba en segundos</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>Estado de la prueba</translation>
    </message>
    <message>
        <source>%1 graph</source>
        <extracomment>Name of a graph picture; %1 is its characteristic.</extracomment>
        <translation>Gráfico de %1</translation>
    </message>
    <message>
        <source>Started, recording begins in %1 s</source>
        <translation>Iniciado, la grabación empieza en %1 s</translation>
    </message>
    <message>
        <source>Recording, %1 of 60 s</source>
        <translation>Grabando, %1 de 60 s</translation>
    </message>
    <message>
        <source>Practice; the last run&apos;s controlled characteristic: %1</source>
        <translation>Práctica; característica controlada en la última prueba: %1</translation>
    </message>
    <message>
        <source>Practice; the last run showed no controlled characteristic</source>
        <translation>Práctica; la última prueba no mostró ninguna característica controlada</translation>
    </message>
    <message>
        <source>%1. Position %2 (-1000 to 1000), axis orientation %3 (-1000 to 1000), shape %4 (-800 to 800); Control Pad %5 (-600 to 600).</source>
        <translation>%1. Posición %2 (-1000 a 1000), orientación del eje %3 (-1000 a 1000), forma %4 (-800 a 800); mando %5 (-600 a 600).</translation>
    </message>
    <message>
        <source>%1 graph: empty while a run records.</source>
        <translation>Gráfico de %1: vacío mientras se graba una prueba.</translation>
    </message>
    <message>
        <source>%1 graph: empty until a run is recorded.</source>
        <translation>Gráfico de %1: vacío hasta que se grabe una prueba.</translation>
    </message>
    <message>
        <source>%1 graph of the last run: the characteristic in black, its disturbance in green, the Control Pad in red. %2.</source>
        <translation>Gráfico de %1 de la última prueba: la característica en negro, su perturbación en verde, el mando en rojo. %2.</translation>
    </message>
    <message>
        <source>Analysis result: no characteristic was controlled; none is highlighted.</source>
        <translation>Resultado del análisis: no se controló ninguna característica; no hay ninguna resaltada.</translation>
    </message>
    <message>
        <source>Analysis result: the controlled characteristic is %1, highlighted yellow (Disturbance vs Mouse %2).</source>
        <translation>Resultado del análisis: la característica controlada es %1, resaltada en amarillo (Perturbación vs. ratón %2).</translation>
    </message>
    <message>
        <source>Up, Down on the Control Pad: move it %1 units; hold to keep it moving</source>
        <translation>Arriba, Abajo en el mando: moverlo %1 unidades; mantener la tecla pulsada para que siga moviéndose</translation>
    </message>
    <message>
        <source>Page Up, Page Down on the Control Pad: move it %1 units</source>
        <translation>Re Pág, Av Pág en el mando: moverlo %1 unidades</translation>
    </message>
    <message>
        <source>Home, End on the Control Pad: to its top (-600), its bottom (600)</source>
        <translation>Inicio, Fin en el mando: a su extremo superior (-600), a su extremo inferior (600)</translation>
    </message>
    <message>
        <source>Start: a run begins and the focus goes to the Control Pad</source>
        <translation>Iniciar: empieza una prueba y el foco pasa al mando</translation>
    </message>
    <message>
        <source>Recording</source>
        <comment>run status</comment>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Plotting</source>
        <comment>run status</comment>
        <translation>Trazando</translation>
    </message>
    <message>
        <source>Practice</source>
        <comment>run status</comment>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Started</source>
        <comment>run status</comment>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>group: correlation</comment>
        <extracomment>Name of a correlation box: its group (a characteristic), then its row&apos;s label.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Object</source>
        <comment>screen-reader name of the object picture</comment>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>correlation and value</comment>
        <extracomment>One correlation of a graph description: its label, then its value.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <extracomment>Between the correlations of a graph description.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 graph of the last run: the characteristic in black, its disturbance in green, the Control Pad in red. %2. Highlighted yellow: the controlled characteristic.</source>
        <translation>Gráfico de %1 de la última prueba: la característica en negro, su perturbación en verde, el mando en rojo. %2. Resaltada en amarillo: la característica controlada.</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>characteristic of the object</comment>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Axis Orientation</source>
        <comment>characteristic of the object</comment>
        <translation>Orientación del eje</translation>
    </message>
    <message>
        <source>Shape</source>
        <comment>characteristic of the object</comment>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Ardenwick Demo</source>
        <translation>Demo Ardenwick</translation>
    </message>
    <message>
        <source>Ardenwick Demonstration</source>
        <translation>Demostración Ardenwick</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box of the Instructions, About and Exit buttons</comment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>About. . .</source>
        <translation>Acerca de. . .</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Graph Key</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Line Colors</source>
        <comment>heading of the graph key</comment>
        <translation>Colores de línea</translation>
    </message>
    <message>
        <source>Object Aspect</source>
        <comment>graph key: the black line</comment>
        <translation>Aspecto del objeto</translation>
    </message>
    <message>
        <source>Disturbance</source>
        <comment>graph key: the green line</comment>
        <translation>Perturbación</translation>
    </message>
    <message>
        <source>Mouse Position</source>
        <comment>graph key: the red line</comment>
        <translation>Posición del ratón</translation>
    </message>
    <message>
        <source>Analysis Result</source>
        <comment>heading of the graph key</comment>
        <translation>Resultado del análisis</translation>
    </message>
    <message>
        <source>Controlled Variable</source>
        <comment>graph key, first line</comment>
        <extracomment>Graph key, first of two lines read together: &quot;Controlled Variable highlighted yellow&quot;.</extracomment>
        <translation>Variable controlada</translation>
    </message>
    <message>
        <source>highlighted yellow</source>
        <comment>graph key, second line</comment>
        <extracomment>Graph key, second of two lines read together: &quot;Controlled Variable highlighted yellow&quot;.</extracomment>
        <translation>resaltada en amarillo</translation>
    </message>
    <message>
        <source>Control Pad</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Record Run</source>
        <translation>Grabar prueba</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>button: begin a recorded run</comment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>button: stop the recorded run</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>group box of the run status</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Fit Model</source>
        <translation>Ajustar modelo</translation>
    </message>
    <message>
        <source>Disturbance vs Mouse</source>
        <comment>correlation of a disturbance and the mouse</comment>
        <translation>Perturbación vs. ratón</translation>
    </message>
    <message>
        <source>Position vs Disturbance</source>
        <translation>Posición vs. perturbación</translation>
    </message>
    <message>
        <source>Position vs Mouse</source>
        <translation>Posición vs. ratón</translation>
    </message>
    <message>
        <source>Orientation vs Disturbance</source>
        <translation>Orientación vs. perturbación</translation>
    </message>
    <message>
        <source>Orientation vs Mouse</source>
        <translation>Orientación vs. ratón</translation>
    </message>
    <message>
        <source>Shape vs Disturbance</source>
        <translation>Forma vs. perturbación</translation>
    </message>
    <message>
        <source>Shape vs Mouse</source>
        <translation>Forma vs. ratón</translation>
    </message>
</context>
<context>
    <name>ardenwick::TModelingForm</name>
    <message>
        <source>Model display</source>
        <translation>Gráfico del modelo</translation>
    </message>
    <message>
        <source>gain %1 per second</source>
        <translation>ganancia %1 por segundo</translation>
    </message>
    <message>
        <source>Up, Down in Gain X 10 or Reference: one step more, less</source>
        <translation>Arriba, Abajo en Ganancia x 10 o Referencia: un paso más, menos</translation>
    </message>
    <message>
        <source>Page Up, Page Down in Gain X 10 or Reference: ten steps</source>
        <translation>Re Pág, Av Pág en Ganancia x 10 o Referencia: diez pasos</translation>
    </message>
    <message>
        <source>Arrow keys in Characteristic: another characteristic</source>
        <translation>Teclas de flecha en Característica: otra característica</translation>
    </message>
    <message>
        <source>Escape: close the window</source>
        <translation>Esc: cerrar la ventana</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>radio button: model the position</comment>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Axis Orientation</source>
        <comment>radio button: model the axis orientation</comment>
        <translation>Orientación del eje</translation>
    </message>
    <message>
        <source>Shape</source>
        <comment>radio button: model the shape</comment>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Model Fitting</source>
        <translation>Ajuste del modelo</translation>
    </message>
    <message>
        <source>Model Display</source>
        <translation>Gráfico del modelo</translation>
    </message>
    <message>
        <source>Actual Mouse</source>
        <comment>legend: the red line</comment>
        <translation>Ratón real</translation>
    </message>
    <message>
        <source>Model Mouse</source>
        <comment>legend: the lime line</comment>
        <translation>Ratón del modelo</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>legend: the black line, actual less model mouse</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Model Parameters</source>
        <translation>Parámetros del modelo</translation>
    </message>
    <message>
        <source>Gain X 10</source>
        <comment>caption of the gain up-down: ten times the gain</comment>
        <translation>Ganancia x 10</translation>
    </message>
    <message>
        <source>Reference</source>
        <comment>caption of the model&apos;s reference up-down</comment>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>RMS Error, % of Range</source>
        <translation>Error RMS, % del rango</translation>
    </message>
    <message>
        <source>Characteristic</source>
        <comment>group box: which characteristic to model</comment>
        <translation>Característica</translation>
    </message>
    <message>
        <source>Actual mouse in red, model mouse in lime, their error in black, over the run; model of no characteristic chosen, the last curve, gain %1 per second, reference %2; RMS error %3 % of range.</source>
        <translation>Ratón real en rojo, ratón del modelo en verde lima, su error en negro, a lo largo de la prueba; modelo sin característica elegida, la última curva, ganancia %1 por segundo, referencia %2; error RMS %3 % del rango.</translation>
    </message>
    <message>
        <source>Actual mouse in red, model mouse in lime, their error in black, over the run; model of the %1 disturbance, gain %2 per second, reference %3; RMS error %4 % of range.</source>
        <extracomment>%1 is the chosen characteristic, as its radio button reads.</extracomment>
        <translation>Ratón real en rojo, ratón del modelo en verde lima, su error en negro, a lo largo de la prueba; modelo de la perturbación de %1, ganancia %2 por segundo, referencia %3; error RMS %4 % del rango.</translation>
    </message>
</context>
<context>
    <name>dravik::TMainForm</name>
    <message>
        <source>Turn &amp;Control OFF</source>
        <translation>Desactivar &amp;control</translation>
    </message>
    <message>
        <source>Turn &amp;Control ON</source>
        <translation>Activar &amp;control</translation>
    </message>
    <message>
        <source>Turn &amp;Force OFF</source>
        <translation>Desactivar &amp;fuerza</translation>
    </message>
    <message>
        <source>Turn &amp;Force ON</source>
        <translation>Activar &amp;fuerza</translation>
    </message>
    <message>
        <source>Cart and pendulum with the reference line</source>
        <translation>Carro y péndulo con la línea de referencia</translation>
    </message>
    <message>
        <source>%1 steps, %2 s</source>
        <extracomment>the impulse length: a number of simulation steps and the seconds they last</extracomment>
        <translation>%1 pasos, %2 s</translation>
    </message>
    <message>
        <source>upright</source>
        <extracomment>the pendulum&apos;s lean, in &quot;Cart at %1 m, pendulum %2, ...&quot;</extracomment>
        <translation>vertical</translation>
    </message>
    <message>
        <source>%1 degrees left of upright</source>
        <translation>%1 grados a la izquierda de la vertical</translation>
    </message>
    <message>
        <source>%1 degrees right of upright</source>
        <translation>%1 grados a la derecha de la vertical</translation>
    </message>
    <message>
        <source>Cart at %1 m, pendulum %2, bob at %3 m; reference %4 m.</source>
        <translation>Carro en %1 m, péndulo %2, bola en %3 m; referencia %4 m.</translation>
    </message>
    <message>
        <source>Positions over time, drawn up to column %1 of %2: bob position reference %3 m in red, bob position %4 m in green, cart position %5 m in blue.</source>
        <translation>Posiciones en el tiempo, trazadas hasta la columna %1 de %2: referencia de posición de la bola %3 m en rojo, posición de la bola %4 m en verde, posición del carro %5 m en azul.</translation>
    </message>
    <message>
        <source>Left, Right on the pendulum picture: move the reference line 5 cm</source>
        <translation>Izquierda, Derecha en la imagen del péndulo: mover la línea de referencia 5 cm</translation>
    </message>
    <message>
        <source>Shift+Left, Shift+Right on the pendulum picture: move it 50 cm</source>
        <translation>Mayús+Izquierda, Mayús+Derecha en la imagen del péndulo: moverla 50 cm</translation>
    </message>
    <message>
        <source>Home on the pendulum picture: the reference line to the middle</source>
        <translation>Inicio en la imagen del péndulo: la línea de referencia al centro</translation>
    </message>
    <message>
        <source>Up, Down in Impulse Length: 100 steps longer, shorter</source>
        <translation>Arriba, Abajo en Duración del impulso: 100 pasos más, menos</translation>
    </message>
    <message>
        <source>Alt+C, Alt+F, Alt+I: control, steady force, impulse</source>
        <translation>Alt+C, Alt+F, Alt+I: control, fuerza constante, impulso</translation>
    </message>
    <message>
        <source>Alt+R, Alt+X: reset, exit</source>
        <translation>Alt+R, Alt+S: reiniciar, salir</translation>
    </message>
    <message>
        <source>Dravik Demonstration</source>
        <translation>Demostración Dravik</translation>
    </message>
    <message>
        <source>Display Panel</source>
        <translation>Panel de visualización</translation>
    </message>
    <message>
        <source>To Change Bob Position Reference, Drag Red Reference Line Using Mouse</source>
        <translation>Arrastre la línea roja con el ratón para cambiar la referencia de la bola</translation>
    </message>
    <message>
        <source>Position as a Function of Time</source>
        <extracomment>caption under the time graph of the three positions</extracomment>
        <translation>Posición en función del tiempo</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>group box of the About, Exit and Reset buttons</extracomment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>About ...</source>
        <extracomment>button: opens the About window</extracomment>
        <translation>Acerca de ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>button: ends the program</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>button: the pendulum back to its start</extracomment>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>group box of the control, force and impulse buttons</extracomment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Impulse Length</source>
        <extracomment>caption of the spin box: how many steps an impulse on the bob lasts</extracomment>
        <translation>Duración del impulso</translation>
    </message>
    <message>
        <source>Deliver &amp;Impulse</source>
        <translation>Aplicar &amp;impulso</translation>
    </message>
    <message>
        <source>Graph Legend</source>
        <extracomment>caption over the three coloured names of the time graph&apos;s traces</extracomment>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Bob Position Reference</source>
        <translation>Ref. de posición de la bola</translation>
    </message>
    <message>
        <source>Bob Position</source>
        <translation>Posición de la bola</translation>
    </message>
    <message>
        <source>Cart Position</source>
        <translation>Posición del carro</translation>
    </message>
    <message>
        <source>Control off: nothing balances the pendulum, and the red reference line stays at %1 m.</source>
        <translation>Control desactivado: nada equilibra el péndulo y la línea roja de referencia se queda en %1 m.</translation>
    </message>
    <message>
        <source>A steady push of 1 N to the right on the bob.</source>
        <translation>Un empuje constante de 1 N hacia la derecha sobre la bola.</translation>
    </message>
    <message>
        <source>An impulse pushes the bob to the right.</source>
        <translation>Un impulso empuja la bola hacia la derecha.</translation>
    </message>
</context>
<context>
    <name>fenwold</name>
    <message>
        <source>Decibels</source>
        <extracomment>Bode plot: title of the left scale, the amplitude ratio (red), read upwards</extracomment>
        <translation>Decibelios</translation>
    </message>
    <message>
        <source>Degrees</source>
        <extracomment>Bode plot: title of the right scale, the phase (blue), read upwards</extracomment>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Radians/Second</source>
        <extracomment>Bode plot: title of the frequency axis under the plot</extracomment>
        <translation>Radianes/segundo</translation>
    </message>
    <message>
        <source>mass</source>
        <extracomment>word on the block in the picture of the load (short: about 8 letters fit)</extracomment>
        <translation>masa</translation>
    </message>
    <message>
        <source>damping</source>
        <extracomment>word beside the damper in the picture of the load (short: about 9 letters fit)</extracomment>
        <translation>amortig.</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>word under the target pointer&apos;s arrow in the picture of the load (about 9 letters fit)</extracomment>
        <translation>objetivo</translation>
    </message>
    <message>
        <source>Proportional Load</source>
        <extracomment>title over a Bode plot: the load is a spring alone (force proportional to position)</extracomment>
        <translation>Carga proporcional</translation>
    </message>
    <message>
        <source>Single-Integral Load</source>
        <extracomment>title over a Bode plot: the load is a damper alone (position the integral of force)</extracomment>
        <translation>Carga de integral simple</translation>
    </message>
    <message>
        <source>Double-Integral Load</source>
        <extracomment>title over a Bode plot: the load is a mass alone (position the double integral of force)</extracomment>
        <translation>Carga de integral doble</translation>
    </message>
</context>
<context>
    <name>fenwold::TMainForm</name>
    <message>
        <source>Target %1</source>
        <extracomment>what a screen reader says for the target slider; %1 is its value</extracomment>
        <translation>Objetivo %1</translation>
    </message>
    <message>
        <source>Picture of the load</source>
        <translation>Imagen de la carga</translation>
    </message>
    <message>
        <source>Time plot of the step response</source>
        <translation>Gráfico temporal de la respuesta al escalón</translation>
    </message>
    <message>
        <source>Bode plot, %1</source>
        <extracomment>screen-reader name of a Bode plot; %1 is the load&apos;s title, as above the plot</extracomment>
        <translation>Diagrama de Bode, %1</translation>
    </message>
    <message>
        <source>A mass on a spring and a damper, pushed by the controller&apos;s force. Load mass %1, spring %2, damping %3.</source>
        <translation>Una masa con un resorte y un amortiguador, empujada por la fuerza del controlador. Masa de la carga %1, resorte %2, amortiguamiento %3.</translation>
    </message>
    <message>
        <source>Empty: no run yet.</source>
        <translation>Vacío: aún no hay simulación.</translation>
    </message>
    <message>
        <source>The target steps to %1 at %2 seconds; %3 seconds shown. Position (red) peaks at %4; at the end position %5, velocity %6, force %7.</source>
        <translation>El objetivo salta a %1 a los %2 segundos; se muestran %3 segundos. La posición (rojo) alcanza un máximo de %4; al final, posición %5, velocidad %6, fuerza %7.</translation>
    </message>
    <message>
        <source>Empty axes: not measured yet.</source>
        <translation>Ejes vacíos: aún sin medir.</translation>
    </message>
    <message>
        <source>at %1 radians per second, ratio %2 and phase %3 degrees</source>
        <extracomment>one marked point of a Bode plot, for a screen reader (two fill the sentence below)</extracomment>
        <translation>a %1 radianes por segundo, razón %2 y fase %3 grados</translation>
    </message>
    <message>
        <source>Left, Right on a gain or load slider: one step down, up</source>
        <translation>Izquierda, Derecha en un control deslizante de ganancia o de carga: un paso abajo, arriba</translation>
    </message>
    <message>
        <source>Up, Down on Adjust Ref. Pos.: target 5 higher, lower</source>
        <translation>Arriba, Abajo en Ajustar pos. ref.: objetivo 5 más alto, más bajo</translation>
    </message>
    <message>
        <source>Page Up, Page Down on Adjust Ref. Pos.: target 50 higher, lower</source>
        <translation>Re Pág, Av Pág en Ajustar pos. ref.: objetivo 50 más alto, más bajo</translation>
    </message>
    <message>
        <source>Space on Update Bode Plots: measure the three loads (the window waits)</source>
        <translation>Espacio en Actualizar Bode: medir las tres cargas (la ventana espera)</translation>
    </message>
    <message>
        <source>Position Gain</source>
        <extracomment>slider caption: the controller&apos;s gain on the position error</extracomment>
        <translation>Ganancia de posición</translation>
    </message>
    <message>
        <source>Velocity Gain</source>
        <extracomment>slider caption: the controller&apos;s gain on the velocity error</extracomment>
        <translation>Ganancia de velocidad</translation>
    </message>
    <message>
        <source>Mass</source>
        <extracomment>slider caption: the load&apos;s mass</extracomment>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Spring</source>
        <extracomment>slider caption: the load&apos;s spring constant</extracomment>
        <translation>Resorte</translation>
    </message>
    <message>
        <source>Damping</source>
        <extracomment>slider caption: the load&apos;s damping</extracomment>
        <translation>Amortiguamiento</translation>
    </message>
    <message>
        <source>%1 value</source>
        <extracomment>screen-reader name of a slider&apos;s value box; %1 is the slider&apos;s caption</extracomment>
        <translation>Valor de %1</translation>
    </message>
    <message>
        <source>Adjust Ref. Pos.</source>
        <extracomment>caption of the target slider, in two lines beside it (&quot;Ref. Pos.&quot;: reference position)</extracomment>
        <translation>Ajustar pos. ref.</translation>
    </message>
    <message>
        <source>Target position value</source>
        <translation>Valor de la posición objetivo</translation>
    </message>
    <message>
        <source>Fenwold Demonstration</source>
        <translation>Demostración Fenwold</translation>
    </message>
    <message>
        <source>Force over position error: %1; %2.</source>
        <extracomment>a Bode plot for a screen reader: %1 its lowest frequency&apos;s point, %2 its highest&apos;s</extracomment>
        <translation>Fuerza sobre error de posición: %1; %2.</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: the program&apos;s own buttons</comment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Instructions...</source>
        <translation>Instrucciones...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Adjust Gains</source>
        <translation>Ajustar ganancias</translation>
    </message>
    <message>
        <source>Adjust Load Parameters</source>
        <translation>Ajustar parámetros de carga</translation>
    </message>
    <message>
        <source>Time Plot</source>
        <translation>Gráfico temporal</translation>
    </message>
    <message>
        <source>Key</source>
        <comment>group box: the colours of the time plot&apos;s traces</comment>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>time plot key: the red trace</comment>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Velocity</source>
        <comment>time plot key: the green trace</comment>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Force</source>
        <comment>time plot key: the blue trace</comment>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Reference Position</source>
        <comment>time plot key: the black trace, the target</comment>
        <translation>Posición ref.</translation>
    </message>
    <message>
        <source>Adjust Target</source>
        <translation>Ajustar objetivo</translation>
    </message>
    <message>
        <source>Bode Plots</source>
        <translation>Diagramas de Bode</translation>
    </message>
    <message>
        <source>Update Bode Plots</source>
        <translation>Actualizar Bode</translation>
    </message>
</context>
<context>
    <name>galdony::TMainForm</name>
    <message>
        <source>yellow</source>
        <extracomment>Spoken colour of system 1&apos;s blocks, put into &quot;System %1 (%2)&quot;.</extracomment>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>Spoken colour of system 2&apos;s blocks, put into &quot;System %1 (%2)&quot;.</extracomment>
        <translation>rojo</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>Spoken colour of system 3&apos;s blocks, put into &quot;System %1 (%2)&quot;.</extracomment>
        <translation>verde</translation>
    </message>
    <message>
        <source>System %1 (%2): reference %3, perception %4, error %5, output %6, disturbance %7.</source>
        <extracomment>Spoken description of one system: %1 its number, %2 its colour, then its signals&apos; values.</extracomment>
        <translation>Sistema %1 (%2): referencia %3, percepción %4, error %5, salida %6, perturbación %7.</translation>
    </message>
    <message>
        <source>Environmental variables: EV 1 %1, EV 2 %2, EV 3 %3.</source>
        <extracomment>Spoken description; EV 1 to EV 3 are the diagram&apos;s names of the variables.</extracomment>
        <translation>Variables ambientales: EV 1 %1, EV 2 %2, EV 3 %3.</translation>
    </message>
    <message>
        <source>Left, Right on a Reference or Disturbance slider: change it by 0.01</source>
        <translation>Izquierda, Derecha en un control deslizante de Referencia o Perturbación: cambiarlo en 0.01</translation>
    </message>
    <message>
        <source>Page Up, Page Down on such a slider: change it by 0.10</source>
        <translation>Re Pág, Av Pág en uno de esos controles: cambiarlo en 0.10</translation>
    </message>
    <message>
        <source>Home, End on such a slider: -9.99, +9.99</source>
        <translation>Inicio, Fin en uno de esos controles: -9.99, +9.99</translation>
    </message>
    <message>
        <source>Space on Change: new random weights</source>
        <extracomment>&quot;Change&quot; is the caption of the button in the Weights box.</extracomment>
        <translation>Espacio en Cambiar: nuevos pesos aleatorios</translation>
    </message>
    <message>
        <source>Galdony Demonstration</source>
        <translation>Demostración Galdony</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>Group box title: the buttons for the program itself (Instructions, About, Exit).</extracomment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: ends the program.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Weights</source>
        <extracomment>Group box title: the weights by which the systems sense and affect the environmental variables.</extracomment>
        <translation>Pesos</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>Button in the Weights box: gives every system new random weights (a verb).</extracomment>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Live-Block Diagram</source>
        <translation>Diagrama de bloques en vivo</translation>
    </message>
    <message>
        <source>Reference %1</source>
        <extracomment>Caption over system %1&apos;s reference slider (also the slider&apos;s spoken name).</extracomment>
        <translation>Referencia %1</translation>
    </message>
    <message>
        <source>R%1</source>
        <extracomment>Diagram caption, a symbol to keep or adapt: R, the reference signal of system %1. It stands in a narrow place beside a value box.</extracomment>
        <translation>R%1</translation>
    </message>
    <message>
        <source>P%1</source>
        <extracomment>Diagram caption, a symbol to keep or adapt: P, the perceptual signal of system %1. It stands in a narrow place beside a value box.</extracomment>
        <translation>P%1</translation>
    </message>
    <message>
        <source>E%1</source>
        <extracomment>Diagram caption, a symbol to keep or adapt: E, the error signal of system %1. It stands in a narrow place beside a value box.</extracomment>
        <translation>E%1</translation>
    </message>
    <message>
        <source>Qi</source>
        <extracomment>Diagram caption, a symbol to keep or adapt: Qi, a system&apos;s input quantity. It stands in a narrow place beside a value box.</extracomment>
        <translation>Qi</translation>
    </message>
    <message>
        <source>Qo</source>
        <extracomment>Diagram caption, a symbol to keep or adapt: Qo, a system&apos;s output quantity. It stands in a narrow place beside a value box.</extracomment>
        <translation>Qo</translation>
    </message>
    <message>
        <source>COMP</source>
        <extracomment>Name painted on a diagram block, a symbol to keep or adapt: a system&apos;s comparator (reference minus perception gives the error). A short word or abbreviation in capitals; the block is small.</extracomment>
        <translation>COMP</translation>
    </message>
    <message>
        <source>INPUT</source>
        <extracomment>Name painted on a diagram block, a symbol to keep or adapt: a system&apos;s input function (the weighted environmental variables give its perception). A short word in capitals; the block is small.</extracomment>
        <translation>ENTRADA</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <extracomment>Name painted on a diagram block, a symbol to keep or adapt: a system&apos;s output function (its error gives its output). A short word in capitals; the block is small.</extracomment>
        <translation>SALIDA</translation>
    </message>
    <message>
        <source>EV %1</source>
        <extracomment>Name painted on a diagram block, a symbol to keep or adapt: EV, the environmental variable %1. The block is very small.</extracomment>
        <translation>EV %1</translation>
    </message>
    <message>
        <source>D%1</source>
        <extracomment>Diagram caption, a symbol to keep or adapt: D, disturbance %1. It stands in a narrow place beside a value box.</extracomment>
        <translation>D%1</translation>
    </message>
    <message>
        <source>Disturbance %1</source>
        <extracomment>Caption under the slider of disturbance %1 (also the slider&apos;s spoken name).</extracomment>
        <translation>Perturbación %1</translation>
    </message>
    <message>
        <source>Reference signal R%1</source>
        <translation>Señal de referencia R%1</translation>
    </message>
    <message>
        <source>Perceptual signal P%1</source>
        <translation>Señal percibida P%1</translation>
    </message>
    <message>
        <source>Error signal E%1</source>
        <translation>Señal de error E%1</translation>
    </message>
    <message>
        <source>Input quantity Qi of system %1</source>
        <translation>Cantidad de entrada Qi del sistema %1</translation>
    </message>
    <message>
        <source>Output quantity Qo of system %1</source>
        <translation>Cantidad de salida Qo del sistema %1</translation>
    </message>
    <message>
        <source>Disturbance signal D%1</source>
        <translation>Señal de perturbación D%1</translation>
    </message>
    <message>
        <source>Environmental variable EV %1</source>
        <extracomment>Spoken name of a value box; EV is the diagram&apos;s symbol for the variable.</extracomment>
        <translation>Variable ambiental EV %1</translation>
    </message>
    <message>
        <source>Input weight of system %1 for EV %2</source>
        <extracomment>Spoken name of a value box: %1 the system, %2 the environmental variable.</extracomment>
        <translation>Peso de entrada del sistema %1 para EV %2</translation>
    </message>
    <message>
        <source>Output weight of system %1 for EV %2</source>
        <extracomment>Spoken name of a value box: %1 the system, %2 the environmental variable.</extracomment>
        <translation>Peso de salida del sistema %1 para EV %2</translation>
    </message>
    <message>
        <source>Diagram of the three systems</source>
        <extracomment>Spoken name of the block diagram&apos;s picture.</extracomment>
        <translation>Diagrama de los tres sistemas</translation>
    </message>
    <message>
        <source>Galdony Three Systems Demonstration</source>
        <translation>Galdony: demostración de tres sistemas</translation>
    </message>
</context>
<context>
    <name>kelvane</name>
    <message>
        <source>Cube of the three systems&apos; signals: references white, perceptual signals yellow, environmental variables aqua. References %1; perceptual signals %2.</source>
        <translation>Cubo de las señales de los tres sistemas: referencias en blanco, señales percibidas en amarillo, variables ambientales en cian. Referencias %1; señales percibidas %2.</translation>
    </message>
    <message>
        <source>system %1: %2, %3, %4</source>
        <extracomment>One system&apos;s three output weights in the weights table&apos;s description; the systems are numbered from 0, as in the table</extracomment>
        <translation>sistema %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Weights table with the input weights and the output weights. Determinant %1. Output weights, %2.</source>
        <translation>Tabla de pesos con los pesos de entrada y los pesos de salida. Determinante %1. Pesos de salida, %2.</translation>
    </message>
    <message>
        <source>Weights table with the reorganization weights and the output weights. Determinant %1. Output weights, %2.</source>
        <translation>Tabla de pesos con los pesos de reorganización y los pesos de salida. Determinante %1. Pesos de salida, %2.</translation>
    </message>
    <message>
        <source>; </source>
        <comment>list separator</comment>
        <extracomment>Separates the systems in the weights table&apos;s description</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Graph of the RMS error of each cycle, red ticks at reorganizations. No cycle finished yet.</source>
        <translation>Gráfico del error RMS de cada ciclo, con marcas rojas en las reorganizaciones. Aún no ha terminado ningún ciclo.</translation>
    </message>
    <message>
        <source>Graph of the RMS error of each cycle, red ticks at reorganizations. RMS error %1, iterations %2, reorganizations %3.</source>
        <translation>Gráfico del error RMS de cada ciclo, con marcas rojas en las reorganizaciones. Error RMS %1, iteraciones %2, reorganizaciones %3.</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <extracomment>What a rotation slider says: its angle</extracomment>
        <translation>%1 grados</translation>
    </message>
    <message>
        <source>%1, larger draws smaller</source>
        <extracomment>What the Adjust Size slider says: its position, and that a larger one draws the cube smaller</extracomment>
        <translation>%1, un valor mayor dibuja más pequeño</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>determinant range</comment>
        <extracomment>What the determinant range slider says: the lower and upper end of the range</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Reorganization %1 at iteration %2</source>
        <extracomment>Announced when a system reorganizes: the count of reorganizations, and the iteration</extracomment>
        <translation>Reorganización %1 en la iteración %2</translation>
    </message>
</context>
<context>
    <name>kelvane::ErrorGraph</name>
    <message>
        <source>Red ticks indicate reorganizations</source>
        <extracomment>The error graph&apos;s key: what its red marks mean</extracomment>
        <translation>Las marcas rojas indican reorganizaciones</translation>
    </message>
    <message>
        <source>Total RMS Error</source>
        <extracomment>Title of the graph of each cycle&apos;s error</extracomment>
        <translation>Error RMS total</translation>
    </message>
</context>
<context>
    <name>kelvane::TMainForm</name>
    <message>
        <source>Determinant = %1 to %2</source>
        <extracomment>The range of determinants the next input weights are drawn in</extracomment>
        <translation>Determinante = %1 a %2</translation>
    </message>
    <message>
        <source>Adjust Size</source>
        <translation>Ajustar tamaño</translation>
    </message>
    <message>
        <source>Reference X-Axis</source>
        <translation>Referencia eje X</translation>
    </message>
    <message>
        <source>Reference Y-Axis</source>
        <translation>Referencia eje Y</translation>
    </message>
    <message>
        <source>Reference Z-Axis</source>
        <translation>Referencia eje Z</translation>
    </message>
    <message>
        <source>3D Display</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>Weights table</source>
        <translation>Tabla de pesos</translation>
    </message>
    <message>
        <source>RMS error graph</source>
        <translation>Gráfico del error RMS</translation>
    </message>
    <message>
        <source>Arrow keys on a Rotate slider: turn the view one degree, Page Up, Page Down ten</source>
        <translation>Teclas de flecha en un control Girar: girar la vista un grado; Re Pág, Av Pág, diez</translation>
    </message>
    <message>
        <source>Arrow keys on the X-, Y-, Z-Axis sliders: move the reference (Mouse Control)</source>
        <translation>Teclas de flecha en los controles Eje X, Eje Y, Eje Z: mover la referencia (Control con ratón)</translation>
    </message>
    <message>
        <source>Space or Enter on Pause: pause or continue</source>
        <translation>Espacio o Intro en Pausa: pausar o continuar</translation>
    </message>
    <message>
        <source>Kelvane Demonstration</source>
        <translation>Demostración Kelvane</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>About . . .</source>
        <translation>Acerca de . . .</translation>
    </message>
    <message>
        <source>Simulation Speed</source>
        <translation>Velocidad de simulación</translation>
    </message>
    <message>
        <source>Viewing Controls</source>
        <translation>Controles de vista</translation>
    </message>
    <message>
        <source>Rotate Around X-Axis</source>
        <translation>Girar sobre el eje X</translation>
    </message>
    <message>
        <source>Rotate Around Y-Axis</source>
        <translation>Girar sobre el eje Y</translation>
    </message>
    <message>
        <source>Rotate Around Z-Axis</source>
        <translation>Girar sobre el eje Z</translation>
    </message>
    <message>
        <source>Adjust Size ---&gt;</source>
        <extracomment>Caption left of the size slider; the arrow points at it</extracomment>
        <translation>Ajustar tamaño ---&gt;</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Restablecer vista</translation>
    </message>
    <message>
        <source>Graph Key</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Reference Signals</source>
        <translation>Señales de referencia</translation>
    </message>
    <message>
        <source>Perceptual Signals</source>
        <translation>Señales percibidas</translation>
    </message>
    <message>
        <source>Environmental Variables</source>
        <translation>Variables ambientales</translation>
    </message>
    <message>
        <source>Signal Reference Pattern</source>
        <translation>Patrón de referencia</translation>
    </message>
    <message>
        <source>Lissajous Pattern</source>
        <translation>Figura de Lissajous</translation>
    </message>
    <message>
        <source>Cross Axes</source>
        <translation>Ejes cruzados</translation>
    </message>
    <message>
        <source>Mouse Control</source>
        <translation>Control con ratón</translation>
    </message>
    <message>
        <source>Mouse-Operated Reference Controls</source>
        <translation>Controles de referencia con ratón</translation>
    </message>
    <message>
        <source>Random Input Weights</source>
        <translation>Pesos de entrada aleatorios</translation>
    </message>
    <message>
        <source>Get New Weights</source>
        <translation>Obtener nuevos pesos</translation>
    </message>
    <message>
        <source>Set Determinant Range</source>
        <translation>Rango del determinante</translation>
    </message>
    <message>
        <source>RMS Error</source>
        <translation>Error RMS</translation>
    </message>
    <message>
        <source>Reorganizations</source>
        <translation>Reorganizaciones</translation>
    </message>
    <message>
        <source>Reorganization Mode</source>
        <translation>Modo de reorganización</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>button: pause the simulation</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Continue</source>
        <comment>button: continue the paused simulation</comment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: the program&apos;s buttons</comment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button: end the program</comment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>simulation speed</comment>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Slow</source>
        <comment>simulation speed</comment>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <comment>slider: the reference on the X axis</comment>
        <translation>Eje X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <comment>slider: the reference on the Y axis</comment>
        <translation>Eje Y</translation>
    </message>
    <message>
        <source>Z-Axis</source>
        <comment>slider: the reference on the Z axis</comment>
        <translation>Eje Z</translation>
    </message>
    <message>
        <source>Weights</source>
        <comment>group box: the weights table and its controls</comment>
        <translation>Pesos</translation>
    </message>
    <message>
        <source>Weights</source>
        <comment>radio group: which weights the table shows</comment>
        <translation>Pesos</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>radio button: show the input weights</comment>
        <translation>Entr.</translation>
    </message>
    <message>
        <source>Reorg</source>
        <comment>radio button: show the reorganization weights</comment>
        <translation>Reorg.</translation>
    </message>
    <message>
        <source>Reorganization</source>
        <comment>group box: the error graph and the counters</comment>
        <translation>Reorganización</translation>
    </message>
    <message>
        <source>Iterations</source>
        <comment>counter: cycles finished</comment>
        <translation>Iteraciones</translation>
    </message>
    <message>
        <source>Local</source>
        <comment>reorganization mode</comment>
        <translation>Local</translation>
    </message>
    <message>
        <source>Global</source>
        <comment>reorganization mode</comment>
        <translation>Global</translation>
    </message>
</context>
<context>
    <name>kelvane::WeightsTable</name>
    <message>
        <source>Input Weights</source>
        <extracomment>Title over the weights table&apos;s upper block of numbers, when it shows the input weights</extracomment>
        <translation>Pesos de entrada</translation>
    </message>
    <message>
        <source>Reorganization Weights</source>
        <extracomment>Title over the weights table&apos;s upper block of numbers, when it shows the reorganization weights</extracomment>
        <translation>Pesos de reorganización</translation>
    </message>
    <message>
        <source>System %1:</source>
        <extracomment>Row label in the weights table; the systems are numbered from 0</extracomment>
        <translation>Sistema %1:</translation>
    </message>
    <message>
        <source>Output Weights</source>
        <extracomment>Title over the weights table&apos;s lower block of numbers</extracomment>
        <translation>Pesos de salida</translation>
    </message>
    <message>
        <source>Determinant = %1</source>
        <extracomment>The determinant of the input weights, over the weights table</extracomment>
        <translation>Determinante = %1</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>Demo %1  %2</source>
        <extracomment>an item of the launcher&apos;s list: the book&apos;s chapter and section (%1, such as 2-1), then the program&apos;s name (%2, not translated)</extracomment>
        <translation>Demo %1  %2</translation>
    </message>
    <message>
        <source>Cannot open %1: it is a folder.</source>
        <translation>No se puede abrir %1: es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot open %1: it is not a file but a device or a pipe.</source>
        <translation>No se puede abrir %1: no es un archivo, sino un dispositivo o una tubería.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a Corvale set-up: it names no program (a line &quot;program = &lt;name&gt;&quot;).</source>
        <translation>%1 no es una configuración de Corvale: no indica ningún programa (una línea &quot;program = &lt;nombre&gt;&quot;).</translation>
    </message>
    <message>
        <source>%1 is a set-up of &quot;%2&quot;, which is not one of the demonstrations.</source>
        <translation>%1 es una configuración de &quot;%2&quot;, que no es ninguna de las demostraciones.</translation>
    </message>
    <message>
        <source>%1 is a set-up of %2, but %2 cannot be found.</source>
        <translation>%1 es una configuración de %2, pero no se encuentra %2.</translation>
    </message>
    <message>
        <source>Cannot start %1 (%2).</source>
        <extracomment>%1 the program, %2 the system&apos;s reason</extracomment>
        <translation>No se puede iniciar %1 (%2).</translation>
    </message>
    <message>
        <source>Lists the Corvale demonstrations and starts the one chosen; with a set-up file, starts the demonstration the file was made for and opens it there.</source>
        <translation>Muestra las demostraciones de Corvale e inicia la elegida; con un archivo de configuración, inicia la demostración para la que se creó el archivo y lo abre en ella.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>--help: the name of the command line&apos;s one argument</extracomment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>A set-up (.corvale) or recording (.corvale-recording) to open.</source>
        <translation>Una configuración (.corvale) o una grabación (.corvale-recording) que abrir.</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>--help: the argument on the usage line (the brackets: it may be left out)</extracomment>
        <translation>[archivo]</translation>
    </message>
    <message>
        <source>One set-up file at most.</source>
        <translation>Como máximo, un archivo de configuración.</translation>
    </message>
    <message>
        <source>Corvale Demonstrations</source>
        <translation>Demostraciones Corvale</translation>
    </message>
</context>
<context>
    <name>menu::TMainForm</name>
    <message>
        <source>Corvale Demonstrations</source>
        <translation>Demostraciones Corvale</translation>
    </message>
    <message>
        <source>Selection</source>
        <extracomment>title of the group box listing the demonstrations</extracomment>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Run Selected Demo</source>
        <translation>Ejecutar demo elegida</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>button: ends the launcher</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Up, Down in the list: choose a demonstration</source>
        <translation>Arriba, Abajo en la lista: elegir una demostración</translation>
    </message>
    <message>
        <source>Enter in the list: run the selected demonstration</source>
        <translation>Intro en la lista: ejecutar la demostración elegida</translation>
    </message>
    <message>
        <source>Enter on Run Selected Demo or Exit: press it</source>
        <translation>Intro en Ejecutar demo elegida o en Salir: pulsar el botón</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus, Ctrl+0: larger, smaller, designed lettering (100, 125, 150, 200 %)</source>
        <translation>Ctrl+Más, Ctrl+Menos, Ctrl+0: letra más grande, más pequeña, original (100, 125, 150, 200 %)</translation>
    </message>
    <message>
        <source>F11: full screen (F11 or Escape leaves it)</source>
        <translation>F11: pantalla completa (se sale con F11 o Esc)</translation>
    </message>
    <message>
        <source>Menu key or right click: these in a menu</source>
        <translation>Tecla de menú o clic derecho: estas opciones en un menú</translation>
    </message>
    <message>
        <source>Lettering size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>a lettering size in the menu: a percentage of the designed size</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Larger lettering</source>
        <translation>Letra más grande</translation>
    </message>
    <message>
        <source>Smaller lettering</source>
        <translation>Letra más pequeña</translation>
    </message>
    <message>
        <source>Designed lettering</source>
        <translation>Letra original</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Cannot find %1</source>
        <translation>No se encuentra %1</translation>
    </message>
    <message>
        <source>Cannot start %1 (%2)</source>
        <translation>No se puede iniciar %1 (%2)</translation>
    </message>
</context>
<context>
    <name>morrowfen</name>
    <message>
        <source>System-Environment Boundary</source>
        <extracomment>Painted on the dashed line between the control system (above) and its environment (below) in the block diagram.</extracomment>
        <translation>Frontera sistema-entorno</translation>
    </message>
    <message>
        <source>+</source>
        <comment>block diagram: sign of a signal that adds</comment>
        <translation>+</translation>
    </message>
    <message>
        <source>_</source>
        <comment>block diagram: sign of the perception, subtracted</comment>
        <extracomment>The minus sign, drawn as an underscore so that it sits low beside the arrow.</extracomment>
        <translation>_</translation>
    </message>
    <message>
        <source>Reference Signal</source>
        <extracomment>The strip chart&apos;s legend: a signal the chart can plot.</extracomment>
        <translation>Señal de referencia</translation>
    </message>
    <message>
        <source>Perceptual Signal</source>
        <extracomment>The strip chart&apos;s legend: a signal the chart can plot.</extracomment>
        <translation>Señal percibida</translation>
    </message>
    <message>
        <source>Error Signal</source>
        <extracomment>The strip chart&apos;s legend: a signal the chart can plot.</extracomment>
        <translation>Señal de error</translation>
    </message>
    <message>
        <source>Input</source>
        <extracomment>The strip chart&apos;s legend: the input quantity.</extracomment>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <extracomment>The strip chart&apos;s legend: the output quantity.</extracomment>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Feedback</source>
        <extracomment>The strip chart&apos;s legend: the feedback quantity.</extracomment>
        <translation>Realimentación</translation>
    </message>
    <message>
        <source>Disturbance</source>
        <extracomment>The strip chart&apos;s legend: the disturbance.</extracomment>
        <translation>Perturbación</translation>
    </message>
</context>
<context>
    <name>morrowfen::TMainForm</name>
    <message>
        <source>Click in white boxes to check or uncheck.</source>
        <translation>Haga clic en las casillas blancas para marcarlas o desmarcarlas.</translation>
    </message>
    <message>
        <source>Live diagram of the control loop</source>
        <translation>Diagrama en vivo del lazo de control</translation>
    </message>
    <message>
        <source>Graph of the loop&apos;s signals</source>
        <translation>Gráfico de las señales del lazo</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The loop&apos;s state in the diagram&apos;s description.</extracomment>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>normal speed</source>
        <translation>velocidad normal</translation>
    </message>
    <message>
        <source>slow speed</source>
        <translation>velocidad lenta</translation>
    </message>
    <message>
        <source>One control loop, %1. Reference %2, perception %3, error %4, output %5, feedback %6, input %7, disturbance %8.</source>
        <extracomment>A screen reader&apos;s description of the block diagram: %1 the loop&apos;s state, then each signal&apos;s value.</extracomment>
        <translation>Un lazo de control, %1. Referencia %2, percepción %3, error %4, salida %5, realimentación %6, entrada %7, perturbación %8.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A plotted signal in the graph&apos;s description: its name (%1), its value (%2).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>no signal</source>
        <extracomment>The graph&apos;s description when it plots no signal.</extracomment>
        <translation>ninguna señal</translation>
    </message>
    <message>
        <source>Signals over time, newest on the right, %1 pixels per unit: %2.</source>
        <extracomment>A screen reader&apos;s description of the strip chart: %1 its scale, %2 the plotted signals with their values.</extracomment>
        <translation>Señales en el tiempo, las más recientes a la derecha, %1 píxeles por unidad: %2.</translation>
    </message>
    <message>
        <source>Up, Down in Variables to Plot: previous, next signal</source>
        <translation>Arriba, Abajo en Variables a trazar: señal anterior, siguiente</translation>
    </message>
    <message>
        <source>Space in Variables to Plot: plot the signal or stop plotting it</source>
        <translation>Espacio en Variables a trazar: trazar la señal o dejar de trazarla</translation>
    </message>
    <message>
        <source>Up, Down on Amplitude: larger, smaller traces</source>
        <translation>Arriba, Abajo en Amplitud: trazos más grandes, más pequeños</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>What a screen reader says of a slider that sets a time: its value in seconds.</extracomment>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1 pixels per unit</source>
        <extracomment>What a screen reader says of the Amplitude slider: the graph&apos;s scale.</extracomment>
        <translation>%1 píxeles por unidad</translation>
    </message>
    <message>
        <source>Reference Signal</source>
        <translation>Señal de referencia</translation>
    </message>
    <message>
        <source>Reference Signal value</source>
        <translation>Valor de la señal de referencia</translation>
    </message>
    <message>
        <source>Perceptual Signal</source>
        <translation>Señal percibida</translation>
    </message>
    <message>
        <source>Error Signal</source>
        <translation>Señal de error</translation>
    </message>
    <message>
        <source>Input Gain Factor</source>
        <translation>Ganancia entrada</translation>
    </message>
    <message>
        <source>Input Gain Factor value</source>
        <translation>Valor de la ganancia de entrada</translation>
    </message>
    <message>
        <source>Input Delay, Sec</source>
        <translation>Retardo entrada, s</translation>
    </message>
    <message>
        <source>Input Delay value</source>
        <translation>Valor del retardo de entrada</translation>
    </message>
    <message>
        <source>Output Gain Factor</source>
        <translation>Ganancia salida</translation>
    </message>
    <message>
        <source>Output Gain Factor value</source>
        <translation>Valor de la ganancia de salida</translation>
    </message>
    <message>
        <source>Time Constant, Sec</source>
        <translation>Const. de tiempo, s</translation>
    </message>
    <message>
        <source>Time Constant value</source>
        <translation>Valor de la constante de tiempo</translation>
    </message>
    <message>
        <source>Feedback Gain</source>
        <translation>Ganancia realim.</translation>
    </message>
    <message>
        <source>Feedback Gain value</source>
        <translation>Valor de la ganancia de realimentación</translation>
    </message>
    <message>
        <source>Input Quantity</source>
        <translation>Cant. de entrada</translation>
    </message>
    <message>
        <source>Output Quantity</source>
        <translation>Cantidad de salida</translation>
    </message>
    <message>
        <source>Feedback Quantity</source>
        <translation>Cantidad realimentada</translation>
    </message>
    <message>
        <source>Disturbance</source>
        <translation>Perturbación</translation>
    </message>
    <message>
        <source>Disturbance value</source>
        <translation>Valor de la perturbación</translation>
    </message>
    <message>
        <source>Plot %1</source>
        <extracomment>What a screen reader says of a check box in the legend: plot this signal.</extracomment>
        <translation>Trazar %1</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <extracomment>The slider of the strip chart&apos;s vertical scale (its caption and name).</extracomment>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Variables to Plot</source>
        <translation>Variables a trazar</translation>
    </message>
    <message>
        <source>Morrowfen Diagram</source>
        <extracomment>The window&apos;s title; Morrowfen is the program&apos;s name and stays as it is.</extracomment>
        <translation>Diagrama Morrowfen</translation>
    </message>
    <message>
        <source>Morrowfen Demonstration</source>
        <extracomment>The About box&apos;s title; Morrowfen is the program&apos;s name.</extracomment>
        <translation>Demostración Morrowfen</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>button: let the paused loop go on</comment>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>button: pause the loop</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>%1, automatic disturbance</source>
        <extracomment>The loop&apos;s state (paused, normal speed or slow speed), then that the disturbance runs by itself.</extracomment>
        <translation>%1, perturbación automática</translation>
    </message>
    <message>
        <source>, </source>
        <comment>separator of a list</comment>
        <extracomment>Between two plotted signals in the graph&apos;s description.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Graphs Off</source>
        <comment>button: hide the strip chart</comment>
        <translation>Ocultar gráficos</translation>
    </message>
    <message>
        <source>Graphs On</source>
        <comment>button: show the strip chart</comment>
        <translation>Mostrar gráficos</translation>
    </message>
    <message>
        <source>Controls</source>
        <comment>group box of the window&apos;s controls</comment>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>radio group: how fast the loop runs</comment>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>radio button: the loop at normal speed</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Slow (1/10)</source>
        <comment>radio button: the loop at a tenth of its speed</comment>
        <translation>Lenta (1/10)</translation>
    </message>
    <message>
        <source>Parameter Slides</source>
        <comment>radio group: the sliders of the loop&apos;s parameters</comment>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>radio button: show the parameter sliders</comment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>radio button: hide the parameter sliders</comment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>group box of the loop&apos;s buttons</comment>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>button: start the loop again from rest</comment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: About and Exit</comment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>About ...</source>
        <comment>button: open the About box</comment>
        <translation>Acerca de ...</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>button: end the program</comment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Block Diagram</source>
        <comment>group box of the live diagram</comment>
        <translation>Diagrama de bloques</translation>
    </message>
    <message>
        <source>Comparator</source>
        <comment>block diagram: the block that subtracts perception from reference</comment>
        <translation>Comparador</translation>
    </message>
    <message>
        <source>Input Function</source>
        <comment>block diagram: a block</comment>
        <translation>Función de entrada</translation>
    </message>
    <message>
        <source>Output Function</source>
        <comment>block diagram: a block</comment>
        <translation>Función de salida</translation>
    </message>
    <message>
        <source>Feedback Function</source>
        <comment>block diagram: a block</comment>
        <translation>Función de realim.</translation>
    </message>
    <message>
        <source>Auto Disturbance</source>
        <comment>radio group: the disturbance runs by itself</comment>
        <translation>Perturb. autom.</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>radio button: the disturbance follows its slider</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>On</source>
        <comment>radio button: the disturbance runs by itself</comment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Graph Display</source>
        <comment>group box of the strip chart</comment>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Graph Controls</source>
        <comment>group box of the strip chart&apos;s controls</comment>
        <translation>Controles del gráfico</translation>
    </message>
</context>
<context>
    <name>shell</name>
    <message>
        <source>Tab, Shift+Tab: next, previous control</source>
        <translation>Tab, Mayús+Tab: control siguiente, anterior</translation>
    </message>
    <message>
        <source>Arrow keys: move a slider or choose in a group</source>
        <translation>Teclas de flecha: mover un control deslizante o elegir en un grupo</translation>
    </message>
    <message>
        <source>Page Up, Page Down: move a slider in larger steps</source>
        <translation>Re Pág, Av Pág: mover un control deslizante en pasos más grandes</translation>
    </message>
    <message>
        <source>Space, Enter: press the focused button</source>
        <translation>Espacio, Intro: pulsar el botón que tiene el foco</translation>
    </message>
    <message>
        <source>Alt+underlined letter: go to that control</source>
        <translation>Alt+letra subrayada: ir a ese control</translation>
    </message>
    <message>
        <source>F1: this list</source>
        <translation>F1: esta lista</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Real time</source>
        <translation>Tiempo real</translation>
    </message>
    <message>
        <source>1/%1 speed</source>
        <translation>Velocidad 1/%1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Step one tick</source>
        <translation>Avanzar un paso</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Reset everything</source>
        <translation>Reiniciar todo</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Copy window</source>
        <translation>Copiar ventana</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Guardar imagen...</translation>
    </message>
    <message>
        <source>Save window...</source>
        <translation>Guardar ventana...</translation>
    </message>
    <message>
        <source>Export data...</source>
        <translation>Exportar datos...</translation>
    </message>
    <message>
        <source>Open set-up...</source>
        <translation>Abrir configuración...</translation>
    </message>
    <message>
        <source>Save set-up...</source>
        <translation>Guardar configuración...</translation>
    </message>
    <message>
        <source>Lettering size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Larger lettering</source>
        <translation>Letra más grande</translation>
    </message>
    <message>
        <source>Smaller lettering</source>
        <translation>Letra más pequeña</translation>
    </message>
    <message>
        <source>Designed lettering</source>
        <translation>Letra original</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Lettering %1 %</source>
        <translation>Letra al %1 %</translation>
    </message>
    <message>
        <source>P or Pause: pause or resume the simulation</source>
        <translation>P o Pausa: pausar o reanudar la simulación</translation>
    </message>
    <message>
        <source>N: one tick forward while paused</source>
        <translation>N: un paso adelante en pausa</translation>
    </message>
    <message>
        <source>Minus, Plus: slower, faster (real time, 1/2, 1/4, 1/10 speed)</source>
        <translation>Menos, Más: más lento, más rápido (tiempo real, velocidad 1/2, 1/4, 1/10)</translation>
    </message>
    <message>
        <source>Ctrl+R: reset everything to the start</source>
        <translation>Ctrl+R: reiniciar todo desde el principio</translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+Shift+C: copy the picture, the whole window</source>
        <translation>Ctrl+C, Ctrl+Mayús+C: copiar la imagen, la ventana entera</translation>
    </message>
    <message>
        <source>Ctrl+S, Ctrl+Shift+S: save the picture, the whole window as PNG</source>
        <translation>Ctrl+S, Ctrl+Mayús+S: guardar la imagen, la ventana entera como PNG</translation>
    </message>
    <message>
        <source>Ctrl+E: export the data as CSV</source>
        <translation>Ctrl+E: exportar los datos como CSV</translation>
    </message>
    <message>
        <source>Ctrl+O, Ctrl+Alt+S: open a set-up, save this one (every control, seed, speed)</source>
        <translation>Ctrl+O, Ctrl+Alt+S: abrir una configuración, guardar la actual (cada control, semilla, velocidad)</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus, Ctrl+0: larger, smaller, designed lettering (100, 125, 150, 200 %)</source>
        <translation>Ctrl+Más, Ctrl+Menos, Ctrl+0: letra más grande, más pequeña, original (100, 125, 150, 200 %)</translation>
    </message>
    <message>
        <source>F11: full screen (F11 or Escape leaves it)</source>
        <translation>F11: pantalla completa (se sale con F11 o Esc)</translation>
    </message>
    <message>
        <source>Menu key or right click: all of these in a menu</source>
        <translation>Tecla de menú o clic derecho: todo esto en un menú</translation>
    </message>
    <message>
        <source>Paused, %1</source>
        <translation>En pausa, %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Running at real time</source>
        <translation>En marcha en tiempo real</translation>
    </message>
    <message>
        <source>Picture copied</source>
        <translation>Imagen copiada</translation>
    </message>
    <message>
        <source>Window copied</source>
        <translation>Ventana copiada</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>Guardar la imagen</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Save the window</source>
        <translation>Guardar la ventana</translation>
    </message>
    <message>
        <source>Export the data</source>
        <translation>Exportar los datos</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>the picture could not be made into a PNG</source>
        <translation>no se pudo convertir la imagen en PNG</translation>
    </message>
    <message>
        <source>Open a set-up or a recording</source>
        <translation>Abrir una configuración o una grabación</translation>
    </message>
    <message>
        <source>Save the set-up</source>
        <translation>Guardar la configuración</translation>
    </message>
    <message>
        <source>Set-up not opened</source>
        <translation>Configuración no abierta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a set-up %2 can open. Nothing was changed.</source>
        <translation>&quot;%1&quot; no es una configuración que %2 pueda abrir. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 cannot replay recordings.</source>
        <translation>%1 no puede reproducir grabaciones.</translation>
    </message>
    <message>
        <source>Replaying %1</source>
        <translation>Reproduciendo %1</translation>
    </message>
    <message>
        <source>Set-up %1 opened</source>
        <translation>Configuración %1 abierta</translation>
    </message>
    <message>
        <source>Replay finished: the model ended as recorded</source>
        <translation>Reproducción terminada: el modelo acabó como en la grabación</translation>
    </message>
    <message>
        <source>Replay differs</source>
        <translation>La reproducción difiere</translation>
    </message>
    <message>
        <source>The replay did not end in the state the recording ended in. The file was changed after it was saved, or another version of %1 made it.</source>
        <translation>La reproducción no terminó en el estado en que terminó la grabación. El archivo se modificó después de guardarse, o lo creó otra versión de %1.</translation>
    </message>
    <message>
        <source>%1, a demonstration of negative-feedback control.</source>
        <translation>%1, una demostración del control por realimentación negativa.</translation>
    </message>
    <message>
        <source>set-up</source>
        <translation>configuración</translation>
    </message>
    <message>
        <source>A set-up (.corvale) or a recording to replay (.corvale-recording) to open at start.</source>
        <translation>Una configuración (.corvale) o una grabación para reproducir (.corvale-recording) que abrir al inicio.</translation>
    </message>
    <message>
        <source>[set-up]</source>
        <translation>[configuración]</translation>
    </message>
    <message>
        <source>%1: one set-up at most.</source>
        <translation>%1: como máximo, una configuración.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.
A file already there was left as it was.</source>
        <translation>&quot;%1&quot; no se pudo guardar: %2.
El archivo que ya existía se dejó como estaba.</translation>
    </message>
    <message>
        <source>Corvale set-ups (*.corvale);;All files (*)</source>
        <translation>Configuraciones de Corvale (*.corvale);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Corvale set-ups and recordings (*.corvale *.corvale-recording);;All files (*)</source>
        <translation>Configuraciones y grabaciones de Corvale (*.corvale *.corvale-recording);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Corvale recordings (*.corvale-recording);;All files (*)</source>
        <translation>Grabaciones de Corvale (*.corvale-recording);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file is larger than %1 kB; a set-up is a few hundred bytes.</source>
        <translation>El archivo ocupa más de %1 kB; una configuración ocupa unos cientos de bytes.</translation>
    </message>
    <message>
        <source>Line %1 is not text: the file holds bytes no set-up has.</source>
        <translation>La línea %1 no es texto: el archivo contiene bytes que ninguna configuración tiene.</translation>
    </message>
    <message>
        <source>Line %1: a set-up starts with &quot;corvale-setup = %2&quot;.</source>
        <translation>Línea %1: una configuración empieza con &quot;corvale-setup = %2&quot;.</translation>
    </message>
    <message>
        <source>Line %1: the set-up has format version %2, and this program reads version %3. A newer Corvale wrote it.</source>
        <translation>Línea %1: la configuración tiene la versión de formato %2 y este programa lee la versión %3. La escribió un Corvale más reciente.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a format version.</source>
        <translation>Línea %1: &quot;%2&quot; no es una versión de formato.</translation>
    </message>
    <message>
        <source>Line %1: expected &quot;key = value&quot; or &quot;end&quot;.</source>
        <translation>Línea %1: se esperaba &quot;clave = valor&quot; o &quot;end&quot;.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a key (letters, digits and &apos;-&apos; only).</source>
        <translation>Línea %1: &quot;%2&quot; no es una clave (solo letras, dígitos y &apos;-&apos;).</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; has no value.</source>
        <translation>Línea %1: &quot;%2&quot; no tiene valor.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is given twice.</source>
        <translation>Línea %1: &quot;%2&quot; aparece dos veces.</translation>
    </message>
    <message>
        <source>Line %1: this is a set-up of %2, not of %3.</source>
        <translation>Línea %1: esta es una configuración de %2, no de %3.</translation>
    </message>
    <message>
        <source>Line %1: the seed must be a whole number from 0 to 4294967295, not &quot;%2&quot;.</source>
        <translation>Línea %1: la semilla debe ser un número entero de 0 a 4294967295, no &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Line %1: the speed must be 1, 1/2, 1/4 or 1/10, not &quot;%2&quot;.</source>
        <translation>Línea %1: la velocidad debe ser 1, 1/2, 1/4 o 1/10, no &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Line %1: paused must be yes or no, not &quot;%2&quot;.</source>
        <translation>Línea %1: paused debe ser yes o no, no &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Line %1: the set-up ends without giving &quot;%2&quot;.</source>
        <translation>Línea %1: la configuración termina sin indicar &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The file stops at line %1 without its &quot;end&quot; line: it was cut short.</source>
        <translation>El archivo se interrumpe en la línea %1 sin su línea &quot;end&quot;: está truncado.</translation>
    </message>
    <message>
        <source>Line %1: nothing may follow &quot;end&quot;.</source>
        <translation>Línea %1: no puede haber nada después de &quot;end&quot;.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB; no recording is that long.</source>
        <translation>El archivo ocupa más de %1 MB; ninguna grabación es tan larga.</translation>
    </message>
    <message>
        <source>Line %1: after its set-up a recording goes on with &quot;recording = %2&quot;.</source>
        <translation>Línea %1: tras su configuración, una grabación continúa con &quot;recording = %2&quot;.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; comes before any &quot;at = TICK&quot; line.</source>
        <translation>Línea %1: &quot;%2&quot; aparece antes de cualquier línea &quot;at = TICK&quot;.</translation>
    </message>
    <message>
        <source>Line %1: a tick must be a whole number from 0 on, not &quot;%2&quot;.</source>
        <translation>Línea %1: un paso debe ser un número entero desde 0, no &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Line %1: tick %2 is past the longest recording, %3 ticks.</source>
        <translation>Línea %1: el paso %2 supera la grabación más larga posible, de %3 pasos.</translation>
    </message>
    <message>
        <source>Line %1: tick %2 comes before the tick of the line above it: the recording is out of order.</source>
        <translation>Línea %1: el paso %2 va antes que el paso de la línea anterior: la grabación está desordenada.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; is not a recorded input (restart, input.NAME, ask.NAME or control.NAME).</source>
        <translation>Línea %1: &quot;%2&quot; no es una entrada grabada (restart, input.NAME, ask.NAME o control.NAME).</translation>
    </message>
    <message>
        <source>Line %1: a recording begins with &quot;at = 0&quot; and its &quot;restart&quot;.</source>
        <translation>Línea %1: una grabación empieza con &quot;at = 0&quot; y su &quot;restart&quot;.</translation>
    </message>
    <message>
        <source>Line %1: the check value must be 16 hexadecimal digits, not &quot;%2&quot;.</source>
        <translation>Línea %1: el valor de &quot;check&quot; debe tener 16 dígitos hexadecimales, no &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Line %1: a recording ends with &quot;ticks&quot;, &quot;check&quot; and &quot;end&quot;, in that order.</source>
        <translation>Línea %1: una grabación termina con &quot;ticks&quot;, &quot;check&quot; y &quot;end&quot;, en ese orden.</translation>
    </message>
    <message>
        <source>Line %1: %2 has no input &quot;%3&quot; that takes &quot;%4&quot;.</source>
        <translation>Línea %1: %2 no tiene ninguna entrada &quot;%3&quot; que admita &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Line %1: %2 has no control &quot;%3&quot;.</source>
        <translation>Línea %1: %2 no tiene ningún control &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Line %1: the set-up ends without a value for the control &quot;%2&quot;.</source>
        <translation>Línea %1: la configuración termina sin un valor para el control &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; must be a number (with a point), not &quot;%3&quot;.</source>
        <translation>Línea %1: &quot;%2&quot; debe ser un número (con punto decimal), no &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Line %1: %2 is outside the range of &quot;%3&quot;, %4.</source>
        <translation>Línea %1: %2 está fuera del rango de &quot;%3&quot;, %4.</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; must be one of %3, not &quot;%4&quot;.</source>
        <translation>Línea %1: &quot;%2&quot; debe ser uno de %3, no &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>It is a folder, not a set-up file.</source>
        <translation>Es una carpeta, no un archivo de configuración.</translation>
    </message>
    <message>
        <source>It is not a file but a device or a pipe.</source>
        <translation>No es un archivo, sino un dispositivo o una tubería.</translation>
    </message>
    <message>
        <source>It cannot be read: %1.</source>
        <translation>No se puede leer: %1.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Step one tick back</source>
        <translation>Retroceder un paso</translation>
    </message>
    <message>
        <source>Go back in time...</source>
        <translation>Volver atrás en el tiempo...</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Empezar a grabar</translation>
    </message>
    <message>
        <source>Save recording...</source>
        <translation>Guardar grabación...</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>Tomar el control</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Goes back and forth over the recent past while paused; resuming goes on from the moment shown</source>
        <translation>Recorre el pasado reciente durante la pausa; al reanudar, se sigue desde el momento mostrado</translation>
    </message>
    <message>
        <source>B: one tick back while paused</source>
        <translation>B: un paso atrás en pausa</translation>
    </message>
    <message>
        <source>H: the history bar (arrows, Page Up, Page Down, Home, End go back and forth)</source>
        <translation>H: la barra del historial (flechas, Re Pág, Av Pág, Inicio, Fin para ir atrás y adelante)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R: start recording from a fresh start, or stop</source>
        <translation>Ctrl+Mayús+R: empezar a grabar desde un inicio nuevo, o detener la grabación</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R: save the recording</source>
        <translation>Ctrl+Alt+R: guardar la grabación</translation>
    </message>
    <message>
        <source>T: take over from a replay and go on live</source>
        <translation>T: tomar el control de una reproducción y seguir en vivo</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Grabación detenida</translation>
    </message>
    <message>
        <source>Recording from a fresh start</source>
        <translation>Grabando desde un inicio nuevo</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Guardar la grabación</translation>
    </message>
    <message>
        <source>Replay stopped: going on live from here</source>
        <translation>Reproducción detenida: se sigue en vivo desde aquí</translation>
    </message>
    <message>
        <source>Replay %1 of %2 s</source>
        <translation>Reproducción %1 de %2 s</translation>
    </message>
    <message>
        <source>Replay ended as recorded</source>
        <translation>Reproducción terminada tal como se grabó</translation>
    </message>
    <message>
        <source>%1 s back: resuming drops what came after</source>
        <translation>%1 s atrás: al reanudar se descarta lo posterior</translation>
    </message>
    <message>
        <source>%1 s back of %2 s kept</source>
        <translation>%1 s atrás de %2 s guardados</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener la grabación</translation>
    </message>
    <message>
        <source>The language to speak (de, es, fr, pt_BR, zh_CN, en), in place of the desktop&apos;s.</source>
        <translation>El idioma de la interfaz (de, es, fr, pt_BR, zh_CN, en), en lugar del idioma del escritorio.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>idioma</translation>
    </message>
</context>
<context>
    <name>shell::TAboutBox</name>
    <message>
        <source>Corvale: interactive demonstrations of
negative-feedback control, written to
accompany the textbook.</source>
        <extracomment>The About box&apos;s credits, three lines of about 40 characters.</extracomment>
        <translation>Corvale: demostraciones interactivas
del control por realimentación negativa,
escritas para acompañar al libro de texto.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programa:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
</context>
<context>
    <name>shell::TInstructForm</name>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
</context>
<context>
    <name>zolkin</name>
    <message>
        <source>X %1, Y %2, Z %3</source>
        <extracomment>A point in the arm&apos;s space: its X, Y and Z in arm units.</extracomment>
        <translation>X %1, Y %2, Z %3</translation>
    </message>
    <message>
        <source>The arm reaching for the target. Hand at %1; target at %2; %3 apart.</source>
        <translation>El brazo alcanzando el objetivo. Mano en %1; objetivo en %2; a %3 de distancia.</translation>
    </message>
    <message>
        <source>View turned %1 about the vertical axis and %2 about the horizontal axis.</source>
        <translation>Vista girada %1 sobre el eje vertical y %2 sobre el eje horizontal.</translation>
    </message>
    <message>
        <source>Target X %1, Y %2. Arrow keys move it as a drag does, Shift in larger steps.</source>
        <translation>Objetivo X %1, Y %2. Las teclas de flecha lo mueven como al arrastrarlo; con Mayús, en pasos más grandes.</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <extracomment>An angle spoken by a screen reader, with one decimal.</extracomment>
        <translation>%1 grados</translation>
    </message>
    <message>
        <source>%1 units</source>
        <extracomment>A length spoken by a screen reader, in the arm&apos;s units of length.</extracomment>
        <translation>%1 unidades</translation>
    </message>
</context>
<context>
    <name>zolkin::TMainForm</name>
    <message>
        <source>Zolkin Demonstration</source>
        <translation>Demostración Zolkin</translation>
    </message>
    <message>
        <source>Rotate View About Horizontal Axis</source>
        <extracomment>Caption drawn turned upwards beside the slider that tilts the view.</extracomment>
        <translation>Girar vista sobre el eje horizontal</translation>
    </message>
    <message>
        <source>Arrow keys on the target area: move the target as a drag does</source>
        <translation>Teclas de flecha en el área del objetivo: mover el objetivo como al arrastrarlo</translation>
    </message>
    <message>
        <source>Shift+arrow keys on the target area: move the target in larger steps</source>
        <translation>Mayús+teclas de flecha en el área del objetivo: mover el objetivo en pasos más grandes</translation>
    </message>
    <message>
        <source>Hand Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Cabeceo mano R</translation>
    </message>
    <message>
        <source>Hand Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Cabeceo mano</translation>
    </message>
    <message>
        <source>Hand Roll R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Alabeo mano R</translation>
    </message>
    <message>
        <source>Hand Roll</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Alabeo mano</translation>
    </message>
    <message>
        <source>Hand Yaw R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Guiñada mano R</translation>
    </message>
    <message>
        <source>Hand Yaw</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Guiñada mano</translation>
    </message>
    <message>
        <source>Wrist Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Cabeceo muñeca R</translation>
    </message>
    <message>
        <source>Wrist Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Cabeceo muñeca</translation>
    </message>
    <message>
        <source>Elbow Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Cabeceo codo R</translation>
    </message>
    <message>
        <source>Elbow Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Cabeceo codo</translation>
    </message>
    <message>
        <source>Shoulder Pitch R</source>
        <comment>diagnostic label: reference angle</comment>
        <translation>Cabeceo hombro R</translation>
    </message>
    <message>
        <source>Shoulder Pitch</source>
        <comment>diagnostic label: actual angle</comment>
        <translation>Cabeceo hombro</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <extracomment>A diagnostic label: an angle&apos;s name (padded by the program) and its value in degrees.</extracomment>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Hand Pitch</source>
        <comment>screen-reader name of a slider</comment>
        <translation>Cabeceo mano</translation>
    </message>
    <message>
        <source>Hand Yaw</source>
        <comment>screen-reader name of a slider</comment>
        <translation>Guiñada mano</translation>
    </message>
    <message>
        <source>Hand Roll</source>
        <comment>screen-reader name of a slider</comment>
        <translation>Alabeo mano</translation>
    </message>
    <message>
        <source>Ko</source>
        <comment>screen-reader name: the gain slider Ko</comment>
        <translation>Ko</translation>
    </message>
    <message>
        <source>Kv</source>
        <comment>screen-reader name: the gain slider Kv</comment>
        <translation>Kv</translation>
    </message>
    <message>
        <source>Kd</source>
        <comment>screen-reader name: the gain slider Kd</comment>
        <translation>Kd</translation>
    </message>
    <message>
        <source>Target X and Y</source>
        <comment>screen-reader name of the target area</comment>
        <translation>Objetivo X e Y</translation>
    </message>
    <message>
        <source>Arm and target</source>
        <comment>screen-reader name of the arm picture</comment>
        <translation>Brazo y objetivo</translation>
    </message>
    <message>
        <source>View angles</source>
        <comment>screen-reader name of the strip beside the picture</comment>
        <translation>Ángulos de vista</translation>
    </message>
    <message>
        <source>Ko = %1</source>
        <extracomment>Gain caption: Ko, the joints&apos; gain from angle error to wanted velocity, and its value.</extracomment>
        <translation>Ko = %1</translation>
    </message>
    <message>
        <source>Kv = %1</source>
        <extracomment>Gain caption: Kv, the joints&apos; gain from velocity error to force, and its value.</extracomment>
        <translation>Kv = %1</translation>
    </message>
    <message>
        <source>Kd = %1</source>
        <extracomment>Gain caption: the gain Kd and its value.</extracomment>
        <translation>Kd = %1</translation>
    </message>
    <message>
        <source>Zolkin Demo</source>
        <comment>window title</comment>
        <translation>Demo Zolkin</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <comment>group box: the left column</comment>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>Program</source>
        <comment>group box: About and Exit</comment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>About . . .</source>
        <translation>Acerca de . . .</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Gain Settings</source>
        <translation>Ajuste de ganancias</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <comment>button: the gains back to their defaults</comment>
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <source>Target Position Controls</source>
        <translation>Posición del objetivo</translation>
    </message>
    <message>
        <source>Target X and Y (Drag)</source>
        <comment>caption of the area dragged to move the target</comment>
        <translation>Objetivo X e Y (arrastrar)</translation>
    </message>
    <message>
        <source>Target Z</source>
        <comment>slider caption: the target&apos;s distance along Z</comment>
        <translation>Objetivo Z</translation>
    </message>
    <message>
        <source>Display Panel</source>
        <translation>Panel de visualización</translation>
    </message>
    <message>
        <source>Rotate View About Vertical Axis</source>
        <comment>caption under the slider that turns the view</comment>
        <translation>Girar vista sobre el eje vertical</translation>
    </message>
    <message>
        <source>Arm Controls</source>
        <translation>Controles del brazo</translation>
    </message>
    <message>
        <source>Hand</source>
        <comment>group box: the hand&apos;s three sliders</comment>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Pitch</source>
        <comment>slider caption: the hand&apos;s pitch</comment>
        <translation>Cabeceo</translation>
    </message>
    <message>
        <source>Yaw</source>
        <comment>slider caption: the hand&apos;s yaw</comment>
        <translation>Guiñada</translation>
    </message>
    <message>
        <source>Roll</source>
        <comment>slider caption: the hand&apos;s roll</comment>
        <translation>Alabeo</translation>
    </message>
    <message>
        <source>Arm</source>
        <comment>group box: the shoulder slider</comment>
        <translation>Brazo</translation>
    </message>
    <message>
        <source>Shoulder Roll</source>
        <comment>slider caption: the shoulder&apos;s roll</comment>
        <translation>Alabeo hombro</translation>
    </message>
</context>
</TS>
