# Controlar una de tres características

La ventana muestra un **objeto**, un cuerpo sombreado en forma de huevo, que no
deja de cambiar de tres maneras a la vez:

- su **posición**: se desplaza a la izquierda y a la derecha;
- su **orientación del eje**: su eje largo se inclina hacia arriba y hacia abajo;
- su **forma**: se vuelve más ancha y más plana, o más estrecha y más alta.

Cada una de las tres características recibe el empuje de su propia
**perturbación aleatoria**, una deriva lenta y suave que es distinta para cada
característica y nunca se repite.

## El único control deslizante

El **Mando**, a la derecha del objeto, contiene un solo control deslizante. Su
valor se suma a las tres características a la vez: a la posición (con una intensidad
una vez y media mayor) y a la orientación del eje y a la forma. Como las tres
perturbaciones derivan de forma independiente, un solo control deslizante no
puede mantener estables las tres. Puede mantener estable **una** característica
moviendo el control deslizante de modo que anule la perturbación de esa
característica; las otras dos derivan entonces más que antes.

## Práctica

Mientras el cuadro de estado indica «Práctica» (en rojo) no se graba nada. Elija
una característica, por ejemplo la inclinación del eje, e intente mantenerla
nivelada moviendo el control deslizante hacia arriba y hacia abajo con el ratón
o con las teclas de flecha. Pruebe cada característica por turno.

## Grabar una prueba

Pulse **Iniciar** cuando esté listo. El cuadro de estado indica «Iniciado» y el
cuadro de tiempo cuenta los tres segundos previos a la grabación (−2, −1, 0).
Después el objeto se vuelve verde, el cuadro de estado se vuelve verde e indica
«Grabando», y durante los sesenta segundos siguientes se graba cada paso del
objeto, de las perturbaciones y del control deslizante. Siga controlando la
característica elegida durante todo el minuto.

**Cancelar** detiene una prueba en cualquier momento y vuelve a la práctica; no
se conserva nada. Un nuevo Iniciar vuelve a esperar los tres segundos.

## Los gráficos y las correlaciones

Al terminar el minuto, el cuadro de estado indica «Trazando» por un momento, y la
mitad inferior de la ventana muestra la prueba, con un gráfico para cada
característica:

- **negro**: la propia característica;
- **verde**: su perturbación;
- **rojo**: la posición del control deslizante («ratón»).

Junto a cada gráfico hay tres **correlaciones**, de −1.00 a 1.00: la
característica frente a su perturbación, la perturbación frente al control
deslizante, y la característica frente al control deslizante.

A continuación, el programa decide qué característica estaba controlando usted.
Quien mantiene estable una característica mueve el control deslizante en contra
de la perturbación de esa característica, de modo que el control deslizante y esa
perturbación tienen una correlación fuertemente **negativa**, mientras que la
propia característica apenas sigue ya a su perturbación. La característica cuyo
valor «Perturbación vs. ratón» es el más negativo se toma como la controlada, y
su grupo queda **resaltado en amarillo**. Si ninguno de los tres valores es
negativo, no se resalta nada.

Un nuevo Iniciar borra los gráficos y el resaltado.

## Ajustar un modelo

Una vez analizada una prueba, **Ajustar modelo** abre la ventana Ajuste del
modelo. Esta ejecuta un modelo de control sencillo, un controlador integrador,
frente a la perturbación grabada de la característica elegida y traza, a lo
largo del mismo minuto:

- **rojo**: los movimientos reales de su control deslizante;
- **verde**: los movimientos del control deslizante del modelo;
- **negro**: la diferencia entre ambos.

El cuadro **Error RMS** da el tamaño de esa diferencia en porcentaje del rango
que recorrió su control deslizante. Cambie la **ganancia** del modelo (mostrada
multiplicada por diez, en Ganancia x 10) y su **referencia** con las flechas
arriba y abajo hasta que la curva verde siga a la roja lo más de cerca posible;
cuanto menor sea el error, mejor describe el modelo lo que usted hizo. Los
botones de **Característica** ajustan el modelo a la perturbación de otra
característica. El objeto sigue moviéndose mientras la ventana está abierta;
cierre la ventana para seguir practicando.
