# Fenwold: un controlador de dos niveles

Fenwold muestra un único controlador fijo que maneja cargas que se comportan de
forma muy distinta. El controlador tiene dos niveles. El **lazo de posición**
compara la posición de la carga con el objetivo y convierte la diferencia en una
referencia de velocidad. El **lazo de velocidad** compara esa referencia con la
velocidad que percibe (el cambio de posición en un paso) y convierte la
diferencia en una fuerza sobre la carga. Ninguno de los dos niveles se adapta:
las mismas dos ganancias sirven para todas las cargas.

## Los dos niveles de control

- **Ganancia de posición** (1.0 a 20.0) fija la rapidez con que se pide a la
  carga que se mueva por cada unidad de error de posición.
- **Ganancia de velocidad** (5 a 500) fija cuánta fuerza aplica el controlador
  por cada unidad de error de velocidad.

Una ganancia de velocidad alta hace que el lazo interno siga de cerca su
referencia, de modo que la carga se mueve como le pide el lazo de posición,
sean cuales sean su masa, su resorte o su amortiguamiento.

## Los parámetros de la carga

La carga es una masa colgada de un resorte y apoyada sobre un amortiguador, como
muestra la imagen del panel de control.

- **Masa** añade de 0 a 20.0 unidades a una masa base de 0.2.
- **Resorte** (0 a 250) tira de la carga hacia cero en proporción a su posición.
- **Amortiguamiento** (0 a 100.0) se opone al movimiento en proporción a la
  velocidad.

## El gráfico temporal

Cuatro veces por segundo se vuelve a simular toda la respuesta desde el reposo
con los ajustes actuales, y se vuelve a dibujar. A los 0.15 s el objetivo
(negro) salta al valor fijado con **Ajustar objetivo**; la posición (rojo), la
velocidad (verde, un píxel por cada 10 unidades) y la fuerza (azul, un píxel por
cada 1000 unidades) lo siguen. Mueva cualquier control deslizante y observe cómo
cambia toda la respuesta en menos de un cuarto de segundo.

## Los diagramas de Bode

**Actualizar Bode** mide el controlador, con las ganancias fijadas en ese
momento, sobre tres cargas: un resorte puro (carga proporcional), un amortiguador
puro (carga de integral simple) y una masa pura (carga de integral doble). Para
cada una de 13 frecuencias, de 0.1 a 13 radianes por segundo, el lazo cerrado
sigue un objetivo sinusoidal, y el programa mide la razón entre la fuerza y el
error de posición (rojo, en decibelios) y la fase entre ambos (azul, en
grados). La ventana se detiene un momento mientras mide. Los diagramas conservan
las ganancias de la última actualización hasta que vuelva a pulsar el botón.

Observe qué distinta es la respuesta de las tres cargas, y que el controlador
aun así las mantiene a todas: en cada caso, la salida del controlador es la que
la carga necesite, mientras la posición sigue al objetivo.
