# Aprendizaje por reorganización

Esta demostración ejecuta tres sistemas de control que comparten tres
**variables ambientales**. Cada sistema percibe su propia suma ponderada, fija y
elegida al azar, de las tres variables (sus **pesos de entrada**), compara esa
percepción con su referencia y actúa sobre las tres variables a través de sus
**pesos de salida**.

Al principio todos los pesos de salida valen cero, de modo que ningún sistema
tiene efecto alguno sobre lo que percibe. Los sistemas tienen que *aprender* unos
pesos de salida que hagan que sus percepciones sigan a sus referencias. Lo
consiguen mediante la **reorganización**.

## Cómo funciona la reorganización

Los pesos de salida de cada sistema derivan de forma constante en una dirección
aleatoria, dada por los tres **pesos de reorganización** de ese sistema. La
velocidad de la deriva es proporcional al error del último ciclo, de modo que la
deriva se frena a medida que el sistema mejora y casi se detiene cuando el error
es pequeño.

Una pasada del patrón de referencia es un **ciclo**. Al final de cada ciclo, cada
sistema compara su error durante el ciclo con el error del ciclo anterior. Si el
error ha bajado, el sistema sigue derivando en la misma dirección. Si el error
se mantuvo igual o creció, el sistema «da un tumbo»: elige una nueva dirección
de deriva al azar. Nada más guía el aprendizaje: solo cambios de dirección
aleatorios, que se conservan mientras ayudan.

## Local y Global

En **Modo de reorganización**:

- **Local**: cada sistema decide por sí mismo, a partir de su propio error.
- **Global**: los tres deciden juntos, a partir del error total de los tres.
  Cuando el total no baja, los tres dan un tumbo a la vez.

Compare la rapidez con que baja el error en los dos modos.

## Patrones de referencia

En **Patrón de referencia**:

- **Figura de Lissajous**: las tres referencias trazan una figura en bucle en
  tres dimensiones. Un ciclo dura 599 pasos.
- **Ejes cruzados**: las referencias se mueven a lo largo de un eje cada vez,
  X, luego Y, luego Z. Un ciclo dura tres veces más.
- **Control con ratón**: los tres controles deslizantes de *Controles de
  referencia con ratón* fijan directamente las referencias, de -125 a 125.

## Los pesos de entrada y el determinante

Los pesos de entrada de los tres sistemas forman una matriz de 3 x 3. Su
**determinante** mide lo independientes que son las tres percepciones: cerca de
0 son casi la misma percepción; cerca de 1 son casi perpendiculares entre sí.

Elija un rango con **Rango del determinante** (desde 0.10 a 0.19 hasta 0.90 a
0.99) y pulse **Obtener nuevos pesos**. Se eligen al azar nuevos pesos de entrada
hasta que su determinante cae dentro del rango; los pesos de salida vuelven a
cero, los contadores empiezan de nuevo y el gráfico del error vuelve a empezar
desde su borde izquierdo. El aprendizaje es más difícil cuando el determinante
es pequeño.

## Cómo leer la vista 3D

La vista 3D muestra tres puntos en el espacio de los tres sistemas, un punto por
paso, dentro de un cubo de alambre:

- **blanco**: las tres señales de referencia,
- **amarillo**: las tres señales percibidas,
- **cian**: las tres variables ambientales.

Los puntos de un ciclo quedan en la imagen como estelas, y la imagen vuelve a
empezar al final de cada ciclo. Cuando el aprendizaje ha tenido éxito, la estela
amarilla queda encima de la blanca. Gire la vista con los tres controles
deslizantes **Girar**, hágala más pequeña o más grande con **Ajustar tamaño** y
vuelva a la vista inicial con **Restablecer vista**.

## La tabla de pesos y el gráfico del error

La tabla muestra, del Sistema 0 al Sistema 2, los pesos de entrada (o, si se
elige **Reorg.** en *Pesos*, los pesos de reorganización) y los pesos de salida.
Se actualiza al final de cada ciclo.

El gráfico representa el error RMS total de cada ciclo en una escala logarítmica
de 1 a 1000, un píxel cada tres ciclos. Una **marca roja** señala cada ciclo cuya
decisión hizo dar un tumbo a al menos un sistema. Los cuadros muestran el error
RMS del último ciclo, el número de ciclos (Iteraciones) y el número de
reorganizaciones.

## Velocidad

**Lenta** ejecuta 100 pasos por segundo, para que pueda ver cómo se dibujan los
puntos. **Rápida** ejecuta 60 000 pasos por segundo; la vista 3D cambia entonces
una vez por ciclo y muestra cada ciclo terminado completo. **Pausa** detiene la
simulación y **Continuar** la reanuda donde se detuvo.
