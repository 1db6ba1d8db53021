# Tres sistemas en un mismo entorno

Esta demostración ejecuta tres sistemas de control a la vez, a sesenta pasos por
segundo. Comparten un pequeño entorno de tres **variables ambientales**, EV 1,
EV 2 y EV 3, que aparecen como los bloques grises de la parte inferior izquierda
del diagrama. El sistema 1 se dibuja en amarillo, el sistema 2 en rojo y el
sistema 3 en verde.

## Lo que percibe cada sistema

Ningún sistema percibe directamente una variable ambiental. Cada uno forma su
percepción **P** como una suma ponderada de las tres:

P = w1 × EV 1 + w2 × EV 2 + w3 × EV 3 + D

Los tres números w1, w2, w3 son los **pesos de entrada** del sistema, que se
muestran en la fila de cuadros bajo su bloque ENTRADA. D es la perturbación
propia del sistema, que se suma solo a su entrada. Como la función de entrada
tiene ganancia 1, el valor junto a «Qi» (la cantidad de entrada) y el valor junto
a «P» son el mismo número.

El comparador (COMP) resta la percepción de la **referencia R** fijada con el
control deslizante de la parte superior de la columna, y da el
**error E = R − P**. La función de salida integra el error para obtener la
**salida Qo**, que se mantiene entre −2000 y +2000.

## Qué significan los pesos

Cada salida actúa sobre las tres variables ambientales a la vez, a través de los
**pesos de salida** de la fila bajo el bloque SALIDA. Cada variable es la suma de
las tres salidas, cada una multiplicada por su peso de salida. Los pesos de
salida son iguales a los pesos de entrada, así que cada sistema empuja el
entorno exactamente en la dirección que percibe: su propia realimentación es
siempre negativa.

Imagine los tres pesos de cada sistema como una flecha en un espacio de tres
ejes. Los pesos se eligen al azar y se escalan de modo que cada flecha tenga
longitud 1. Cuando las tres flechas apuntan en direcciones bastante distintas,
los sistemas apenas se perturban entre sí y los tres pueden alcanzar sus
referencias. Cuando dos flechas apuntan casi en la misma dirección (o en
direcciones casi opuestas), los dos sistemas perciben casi lo mismo; si quieren
valores distintos de ello, luchan entre sí. Sus salidas se hacen entonces
grandes y opuestas, y pueden quedarse en el límite, dejando errores que nunca
desaparecen.

## Qué probar

- Mueva un control deslizante de **Referencia** y observe cómo su P sigue a R,
  mientras los otros dos sistemas actúan para mantener sus propias percepciones
  donde están sus referencias.
- Mueva un control deslizante de **Perturbación**. La perturbación entra al
  instante en la percepción de un sistema; la salida cambia hasta anular el
  efecto, y las variables ambientales cambian para lograrlo.
- Fije las tres referencias en valores distintos y pulse **Cambiar** varias
  veces. Cada pulsación elige pesos nuevos; las salidas conservan sus valores y
  los sistemas continúan desde ahí. Busque conjuntos de pesos en los que los tres
  errores vuelvan a cero, y conjuntos en los que las salidas se queden cerca
  de ±2000.
- Compare las filas de pesos de dos sistemas. Cuanto más se parezcan, más
  difícil es que ambos sistemas se salgan con la suya.
