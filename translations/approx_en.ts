<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CheckView</name>
    <message>
        <source>Проверить моё решение</source>
        <translation>Check my solution</translation>
    </message>
    <message>
        <source>По одному шагу в строке: x(1), x(2), …</source>
        <translation>One step per line: x(1), x(2), …</translation>
    </message>
    <message>
        <source>По одному шагу в строке, начиная с выбранного x(0): x(0), x(1), x(2), …</source>
        <translation>One step per line, starting with the chosen x(0): x(0), x(1), x(2), …</translation>
    </message>
    <message>
        <source>По одному шагу в строке: a, b и c через пробел или табуляцию</source>
        <translation>One step per line: a, b and c separated by spaces or tabs</translation>
    </message>
    <message>
        <source>По одному шагу в строке: x(1), x(2), … (x(0) дано в задаче)</source>
        <translation>One step per line: x(1), x(2), … (x(0) is given in the problem)</translation>
    </message>
    <message>
        <source>По одному шагу в строке: x(2), x(3), … (x(0) и x(1) даны в задаче)</source>
        <translation>One step per line: x(2), x(3), … (x(0) and x(1) are given in the problem)</translation>
    </message>
    <message>
        <source>По одному шагу в строке: новые a и b через пробел или табуляцию</source>
        <translation>One step per line: the new a and b separated by spaces or tabs</translation>
    </message>
    <message>
        <source>%1. Десятичный знак — запятая или точка. Каждая строка проверяется от вашей предыдущей строки.</source>
        <translation>%1. The decimal separator is a comma or a point. Each line is checked from your previous line.</translation>
    </message>
    <message>
        <source>Ваши шаги</source>
        <translation>Your steps</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Проверить шаги</source>
        <translation>Check the steps</translation>
    </message>
    <message>
        <source>Проверить шаги (Ctrl+Enter)</source>
        <translation>Check the steps (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Результат проверки</source>
        <translation>Check result</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Копировать результат проверки</source>
        <translation>Copy the check result</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Сохранить результат проверки в файл</source>
        <translation>Save the check result to a file</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Закрыть проверку</source>
        <translation>Close the check</translation>
    </message>
    <message>
        <source>Задачи нет: решите её в окне метода, и проверка возьмёт её условие.</source>
        <translation>No problem yet: solve it in the method&apos;s window, and the check will take its data from there.</translation>
    </message>
    <message>
        <source>Условие задачи не читается: %1</source>
        <translation>The problem&apos;s data cannot be read: %1</translation>
    </message>
    <message>
        <source>Текст (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Сохранить проверку решения</source>
        <translation>Save the solution check</translation>
    </message>
    <message>
        <source>Проверка решения</source>
        <translation>Solution check</translation>
    </message>
    <message>
        <source>Проверить свои шаги, сделанные вручную (%1)</source>
        <translation>Check the steps you worked out by hand (%1)</translation>
    </message>
</context>
<context>
    <name>Checker</name>
    <message>
        <source>шаг %1: a = %2; b = %3; c = %4</source>
        <translation>step %1: a = %2; b = %3; c = %4</translation>
    </message>
    <message>
        <source>f(a) = %1 %2, f(c) = %3 %4: знаки одинаковы, c заменяет a — [%5 ; %6]</source>
        <translation>f(a) = %1 %2, f(c) = %3 %4: same signs, c replaces a — [%5 ; %6]</translation>
    </message>
    <message>
        <source>f(a) = %1 %2, f(c) = %3 %4: знаки разные, c заменяет b — [%5 ; %6]</source>
        <translation>f(a) = %1 %2, f(c) = %3 %4: opposite signs, c replaces b — [%5 ; %6]</translation>
    </message>
    <message>
        <source>после шага %1 %2</source>
        <translation>after step %1: %2</translation>
    </message>
    <message>
        <source>после шага %1 %2, у вас [%3 ; %4]</source>
        <translation>after step %1: %2, you have [%3 ; %4]</translation>
    </message>
    <message>
        <source>отрезок задачи [%1 ; %2], у вас [%3 ; %4]</source>
        <translation>the problem&apos;s interval is [%1 ; %2], you have [%3 ; %4]</translation>
    </message>
    <message>
        <source>после %1 %2; у вас [%3 ; %4]</source>
        <translation>after %1: %2; you have [%3 ; %4]</translation>
    </message>
    <message>
        <source>%1: концы не меняются, [%2 ; %3]</source>
        <translation>%1: the ends stay, [%2 ; %3]</translation>
    </message>
    <message>
        <source>%1 %2, f(%3) = %4 %5: знаки одинаковы, %6 заменяет %3 — [%7 ; %8]</source>
        <translation>%1 %2, f(%3) = %4 %5: same signs, %6 replaces %3 — [%7 ; %8]</translation>
    </message>
    <message>
        <source>касательная из a, хорда из b</source>
        <translation>tangent from a, chord from b</translation>
    </message>
    <message>
        <source>касательная из b, хорда из a</source>
        <translation>tangent from b, chord from a</translation>
    </message>
    <message>
        <source>f·f&apos;&apos; &gt; 0 на обоих концах — %1</source>
        <translation>f·f&apos;&apos; &gt; 0 at both ends — %1</translation>
    </message>
    <message>
        <source>f·f&apos;&apos; &gt; 0 на конце %1 — %2</source>
        <translation>f·f&apos;&apos; &gt; 0 at the end %1 — %2</translation>
    </message>
    <message>
        <source>f·f&apos;&apos; &gt; 0 ни на одном конце — %1</source>
        <translation>f·f&apos;&apos; &gt; 0 at neither end — %1</translation>
    </message>
    <message>
        <source>шаг %1: a = %2; b = %3</source>
        <translation>step %1: a = %2; b = %3</translation>
    </message>
    <message>
        <source>касательная проведена из %1, а нужна из %2: %3; %4: %5 — [%6 ; %7], у вас [%8 ; %9]</source>
        <translation>the tangent was drawn from %1, but is needed from %2: %3; %4: %5 — [%6 ; %7], you have [%8 ; %9]</translation>
    </message>
    <message>
        <source>до %1 после запятой: %2 (без округления %3), у вас %4</source>
        <translation>to %1: %2 (unrounded %3), you wrote %4</translation>
    </message>
    <message>
        <source>%1 знака|%1 знаков|%1 знаков</source>
        <translation>%1 decimal place|%1 decimal places</translation>
    </message>
    <message>
        <source>%1, у вас %2</source>
        <translation>%1, you wrote %2</translation>
    </message>
    <message>
        <source>%1 на [%2 ; %3]</source>
        <translation>%1 on [%2 ; %3]</translation>
    </message>
    <message>
        <source>%1 строится по двум последним точкам %2 = %3 и %4 = %5; у вас вместо %2 оставлена %6 = %7</source>
        <translation>%1 is built from the last two points %2 = %3 and %4 = %5; you kept %6 = %7 instead of %2</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>right</translation>
    </message>
    <message>
        <source>округлено иначе</source>
        <translation>rounded differently</translation>
    </message>
    <message>
        <source>ошибка в вычислении</source>
        <translation>miscalculated</translation>
    </message>
    <message>
        <source>не тот конец</source>
        <translation>wrong end</translation>
    </message>
    <message>
        <source>не то x(0)</source>
        <translation>wrong x(0)</translation>
    </message>
    <message>
        <source>не та точка</source>
        <translation>wrong point</translation>
    </message>
    <message>
        <source>остановлено поздно</source>
        <translation>stopped too late</translation>
    </message>
    <message>
        <source>шаг не вычисляется</source>
        <translation>step cannot be computed</translation>
    </message>
    <message>
        <source>не проверяется</source>
        <translation>not checked</translation>
    </message>
    <message>
        <source>решение закончилось на шаге %1: %2</source>
        <translation>the solution ended at step %1: %2</translation>
    </message>
    <message>
        <source>после конца решения</source>
        <translation>after the end of the solution</translation>
    </message>
    <message>
        <source>программа не может сделать этот шаг из ваших чисел: %1</source>
        <translation>the program cannot take this step from your numbers: %1</translation>
    </message>
    <message>
        <source>из шага %1 программа не может продолжить: %2</source>
        <translation>the program cannot go on from step %1: %2</translation>
    </message>
    <message>
        <source>Конец решения верно: %1.</source>
        <translation>The solution ends correctly: %1.</translation>
    </message>
    <message>
        <source>Остановлено поздно: решение заканчивается на шаге %1: %2.</source>
        <translation>Stopped too late: the solution ends at step %1: %2.</translation>
    </message>
    <message>
        <source>Конец решения не проверить: %1.</source>
        <translation>The end of the solution cannot be checked: %1.</translation>
    </message>
    <message>
        <source>Остановлено рано: %1 — нужен ещё шаг.</source>
        <translation>Stopped too early: %1 — another step is needed.</translation>
    </message>
    <message>
        <source>Остановлено рано: на шаге %1 проверки конца ещё нет — нужен ещё шаг.</source>
        <translation>Stopped too early: step %1 has no stopping test yet — another step is needed.</translation>
    </message>
    <message>
        <source>Итог: всё верно, шагов — %1.</source>
        <translation>Summary: all correct; steps: %1.</translation>
    </message>
    <message>
        <source>Итог: ошибок — %1, шагов — %2.</source>
        <translation>Summary: mistakes: %1; steps: %2.</translation>
    </message>
    <message>
        <source>%1 число|%1 числа|%1 чисел</source>
        <translation>%1 number|%1 numbers</translation>
    </message>
    <message>
        <source>Строка %1, знак %2: число «%3» не закончено.</source>
        <translation>Line %1, character %2: the number “%3” is incomplete.</translation>
    </message>
    <message>
        <source>Строка %1, знак %2 «%3»: здесь ожидается число.</source>
        <translation>Line %1, character %2 “%3”: a number is expected here.</translation>
    </message>
    <message>
        <source>Строка %1, знак %2: число «%3» слишком велико.</source>
        <translation>Line %1, character %2: the number “%3” is too large.</translation>
    </message>
    <message>
        <source>Строка %1: нужно %2 (%3), а в ней %4.</source>
        <translation>Line %1: %2 expected (%3), but it has %4.</translation>
    </message>
    <message>
        <source>одно число</source>
        <translation>one number</translation>
    </message>
    <message>
        <source>Шагов больше %1: проверяются не больше %1.</source>
        <translation>More than %1 steps: at most %1 are checked.</translation>
    </message>
    <message>
        <source>Список пуст: впишите свои числа, по одному шагу в строке (%1).</source>
        <translation>The list is empty: enter your numbers, one step per line (%1).</translation>
    </message>
    <message>
        <source>знаки произведений одинаковы — начинают с a</source>
        <translation>the products have the same sign — start from a</translation>
    </message>
    <message>
        <source>на конце a произведение меньше 0 — начинают с b</source>
        <translation>the product at a is below 0 — start from b</translation>
    </message>
    <message>
        <source>на конце b произведение меньше 0 — начинают с a</source>
        <translation>the product at b is below 0 — start from a</translation>
    </message>
    <message>
        <source>ни одно произведение не меньше 0 и одно из них 0 — начинают с b</source>
        <translation>neither product is below 0 and one of them is 0 — start from b</translation>
    </message>
    <message>
        <source>взят конец %1, а нужен %2: %3</source>
        <translation>the end %1 was taken, but %2 is needed: %3</translation>
    </message>
    <message>
        <source>x(0) — один из концов a и b: %1</source>
        <translation>x(0) is one of the ends a and b: %1</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source>%1(%2) = %3, а по f(x) получается %4</source>
        <translation>%1(%2) = %3, but f(x) gives %4</translation>
    </message>
    <message>
        <source>Подробнее — в справке (F1), раздел «Как записывать функцию».</source>
        <translation>See the help (F1), section “How to write a function”.</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>типографский минус</source>
        <translation>typographic minus</translation>
    </message>
    <message>
        <source>тире</source>
        <translation>dash</translation>
    </message>
    <message>
        <source>типографский знак умножения</source>
        <translation>typographic multiplication sign</translation>
    </message>
    <message>
        <source>точка умножения</source>
        <translation>multiplication dot</translation>
    </message>
    <message>
        <source>типографский знак деления</source>
        <translation>typographic division sign</translation>
    </message>
    <message>
        <source>надстрочная двойка</source>
        <translation>superscript two</translation>
    </message>
    <message>
        <source>надстрочная тройка</source>
        <translation>superscript three</translation>
    </message>
    <message>
        <source>Она знает числа с запятой, x, знаки + - * / ^, скобки и функции sin, cos, tg, lg, ln.</source>
        <translation>It knows numbers with a decimal comma, x, the signs + - * / ^, brackets and the functions sin, cos, tg, lg, ln.</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Знак %1 (позиция %2) — %3: программа её не понимает и пропускает.</source>
        <translation>The character %1 (position %2) is a %3: the program does not understand it and skips it.</translation>
    </message>
    <message>
        <source>Знак %1 (позиция %2) — %3: программа его не понимает и пропускает.</source>
        <translation>The character %1 (position %2) is a %3: the program does not understand it and skips it.</translation>
    </message>
    <message>
        <source>Пиши вместо неё %1.</source>
        <translation>Write %1 instead.</translation>
    </message>
    <message>
        <source>Пиши вместо него %1.</source>
        <translation>Write %1 instead.</translation>
    </message>
    <message>
        <source>%1 (позиция %2) программа не понимает и пропускает: записи числа с порядком, как 1E3, в ней нет. Пиши степень десяти: %3.</source>
        <translation>The program does not understand %1 (position %2) and skips it: it has no exponent notation such as 1E3. Write a power of ten: %3.</translation>
    </message>
    <message>
        <source>Буква %1 (позиция %2) — русская: программа её не понимает и пропускает. Пиши латинскую «x».</source>
        <translation>The letter %1 (position %2) is Cyrillic: the program does not understand it and skips it. Type the Latin “x”.</translation>
    </message>
    <message>
        <source>В %1 (позиция %2) есть русская буква «х»: программа её не понимает и пропускает. Пиши латинскими буквами: %3.</source>
        <translation>%1 (position %2) contains a Cyrillic letter that looks like x: the program does not understand it and skips it. Type it in Latin letters: %3.</translation>
    </message>
    <message>
        <source>%1 (позиция %2) программа не понимает и пропускает: x и имена функций пишутся строчными буквами. Пиши %3.</source>
        <translation>The program does not understand %1 (position %2) and skips it: x and function names are written in lowercase. Write %3.</translation>
    </message>
    <message>
        <source>Константы %1 (позиция %2) в программе нет, и эту букву она пропускает. Пиши само число: %3.</source>
        <translation>The program has no constant %1 (position %2) and skips this letter. Type the number itself: %3.</translation>
    </message>
    <message>
        <source>Константы %1 (позиция %2) в программе нет, и эти буквы она пропускает. Пиши само число: %3.</source>
        <translation>The program has no constant %1 (position %2) and skips these letters. Type the number itself: %3.</translation>
    </message>
    <message>
        <source>Функции %1 (позиция %2) в программе нет, и её буквы программа пропускает.</source>
        <translation>The program has no function %1 (position %2) and skips its letters.</translation>
    </message>
    <message>
        <source>Функции %1 (позиция %2) в программе нет: из этого слова программа читает только %3, а остальные буквы пропускает.</source>
        <translation>The program has no function %1 (position %2): of this word it reads only %3 and skips the other letters.</translation>
    </message>
    <message>
        <source>Она знает функции sin, cos, tg, lg, ln.</source>
        <translation>It knows the functions sin, cos, tg, lg, ln.</translation>
    </message>
    <message>
        <source>Знак %1 (позиция %2) программа не понимает и пропускает.</source>
        <translation>The program does not understand the character %1 (position %2) and skips it.</translation>
    </message>
    <message>
        <source>Слово %1 (позиция %2) программа не понимает и пропускает.</source>
        <translation>The program does not understand the word %1 (position %2) and skips it.</translation>
    </message>
    <message>
        <source>Слово %1 (позиция %2): из него программа читает только %3, а остальное пропускает.</source>
        <translation>The word %1 (position %2): of it the program reads only %3 and skips the rest.</translation>
    </message>
    <message>
        <source>Знаки %1 (позиция %2) программа не понимает и пропускает.</source>
        <translation>The program does not understand the characters %1 (position %2) and skips them.</translation>
    </message>
    <message>
        <source>Исправленное выражение: %1.</source>
        <translation>Corrected expression: %1.</translation>
    </message>
    <message>
        <source>Выражение слишком длинное: в нём %1, а программа вмещает %2 (каждое число, x, знак, скобка и имя функции — одна клетка). Лишнее начинается с %3 (позиция %4). Упрости выражение.</source>
        <translation>The expression is too long: it has %1, but the program holds %2 (each number, x, sign, bracket and function name takes one cell). The excess starts at %3 (position %4). Simplify the expression.</translation>
    </message>
    <message>
        <source>Не число: %1 (позиция %2) — в числе может быть только одна запятая.</source>
        <translation>Not a number: %1 (position %2). A number can have only one comma.</translation>
    </message>
    <message>
        <source>Два числа подряд без знака действия: %1 (позиция %2). Поставь знак между ними, например %3.</source>
        <translation>Two numbers in a row without an operator: %1 (position %2). Put a sign between them, for example %3.</translation>
    </message>
    <message>
        <source>Пропущен знак действия: %1 (позиция %2). Поставь знак между ними, например %3.</source>
        <translation>Missing operator: %1 (position %2). Put a sign between them, for example %3.</translation>
    </message>
    <message>
        <source>Точку в числе программа не читает: %1 (позиция %2) — это два числа, %3 и %4. Дробную часть пиши через запятую: %5.</source>
        <translation>The program does not read a point in a number: %1 (position %2) is two numbers, %3 and %4. Write the fractional part after a comma: %5.</translation>
    </message>
    <message>
        <source>Функция %1 без скобок (позиция %2): её аргумент пишется в скобках, например %3.</source>
        <translation>Function %1 without brackets (position %2): its argument goes in brackets, for example %3.</translation>
    </message>
    <message>
        <source>Два знака подряд: %1 (позиция %2) — после %3 нужно число.</source>
        <translation>Two signs in a row: %1 (position %2). A number must follow %3.</translation>
    </message>
    <message>
        <source>Знак %1 в начале без числа слева (позиция %2).</source>
        <translation>The sign %1 at the start has no number on its left (position %2).</translation>
    </message>
    <message>
        <source>Знак %1 сразу после «(» без числа слева (позиция %2).</source>
        <translation>The sign %1 right after “(” has no number on its left (position %2).</translation>
    </message>
    <message>
        <source>Минуса перед числом в программе нет: пиши %1 вместо %2.</source>
        <translation>The program has no minus in front of a number: write %1 instead of %2.</translation>
    </message>
    <message>
        <source>Пустые скобки %1 (позиция %2): в скобках должно быть выражение.</source>
        <translation>Empty brackets %1 (position %2): brackets must hold an expression.</translation>
    </message>
    <message>
        <source>Знак %1 перед «)» без числа справа (позиция %2).</source>
        <translation>The sign %1 before “)” has no number on its right (position %2).</translation>
    </message>
    <message>
        <source>Лишняя скобка «)» (позиция %1): перед ней нет парной «(».</source>
        <translation>Extra bracket “)” (position %1): there is no matching “(” before it.</translation>
    </message>
    <message>
        <source>Выражение пустое: в нём нет ни числа, ни x. Напиши функцию, например «x^2-2».</source>
        <translation>The expression is empty: it has no number and no x. Type a function, for example “x^2-2”.</translation>
    </message>
    <message>
        <source>Знак %1 в конце без числа справа (позиция %2).</source>
        <translation>The sign %1 at the end has no number on its right (position %2).</translation>
    </message>
    <message>
        <source>Скобка «(» (позиция %1) не закрыта: не хватает «)».</source>
        <translation>Bracket “(” (position %1) is not closed: a “)” is missing.</translation>
    </message>
    <message>
        <source>Программа не может свести это выражение к числу: проверь знаки и скобки.</source>
        <translation>The program cannot reduce this expression to a number: check the signs and brackets.</translation>
    </message>
    <message>
        <source>При всех проверенных x (от %1 до %2) вычисление прерывается ошибкой %3: похоже, у выражения нет значения ни при каком x. Программа его примет, но решение остановится на этой ошибке.</source>
        <translation>At every x tried (from %1 to %2) the evaluation stops with the error %3: the expression seems to have no value at any x. The program will accept it, but the solution will stop at this error.</translation>
    </message>
    <message>
        <source>В g(x) нет x: правая часть x = g(x) — постоянное число, и шаги не зависят от x(0). Проверь, не пропущен ли x.</source>
        <translation>g(x) has no x: the right-hand side of x = g(x) is a constant, and the steps do not depend on x(0). Check whether an x is missing.</translation>
    </message>
    <message>
        <source>1 клетка</source>
        <translation>1 cell</translation>
    </message>
    <message>
        <source>%1 клеток</source>
        <translation>%1 cells</translation>
    </message>
    <message>
        <source>%1 клетка</source>
        <translation>%1 cells</translation>
    </message>
    <message>
        <source>%1 клетки</source>
        <translation>%1 cells</translation>
    </message>
    <message>
        <source>делитель всегда равен 0</source>
        <translation>the divisor is always 0</translation>
    </message>
    <message>
        <source>логарифм нуля</source>
        <translation>there is a logarithm of zero</translation>
    </message>
    <message>
        <source>логарифм отрицательного числа</source>
        <translation>there is a logarithm of a negative number</translation>
    </message>
    <message>
        <source>деление на ноль</source>
        <translation>there is a division by zero</translation>
    </message>
    <message>
        <source>число слишком велико</source>
        <translation>a number is too large</translation>
    </message>
    <message>
        <source>недопустимое действие</source>
        <translation>there is an invalid operation</translation>
    </message>
    <message>
        <source>%1 не вычисляется ни при каком x: в «%2» %3.</source>
        <translation>%1 cannot be computed at any x: in “%2” %3.</translation>
    </message>
    <message>
        <source>Число «%1» программа не может вычислить.</source>
        <translation>The program cannot compute the number “%1”.</translation>
    </message>
    <message>
        <source>%1 не дифференцируема: в «%2» x стоит в показателе степени при отрицательном основании. Знак такой степени программа берёт по целой части показателя, и %1 скачет везде, где показатель проходит целое число.</source>
        <translation>%1 is not differentiable: in “%2” x is in the exponent of a negative base. The program takes the sign of such a power from the whole part of the exponent, so %1 jumps wherever the exponent passes a whole number.</translation>
    </message>
    <message>
        <source>Производная верна только там, где основание «%1» больше 0: при отрицательном основании программа берёт знак степени «%2» по целой части показателя, и %3 скачет везде, где показатель проходит целое число.</source>
        <translation>The derivative holds only where the base “%1” is above 0: for a negative base the program takes the sign of the power “%2” from the whole part of the exponent, so %3 jumps wherever the exponent passes a whole number.</translation>
    </message>
    <message>
        <source>%1 получается длиной %2, а программа вмещает %3. Впиши её сам короче или упрости %4.</source>
        <translation>%1 comes out %2 long, but the program holds %3. Type a shorter one yourself or simplify %4.</translation>
    </message>
    <message>
        <source>%1 не вычисляется ни при каком x: %2.</source>
        <translation>%1 cannot be computed at any x: %2.</translation>
    </message>
    <message>
        <source>В %1 получаются числа длиннее 18 цифр, а их программа не запишет точно. Упрости %2.</source>
        <translation>%1 has numbers longer than 18 digits, which the program cannot write exactly. Simplify %2.</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Метод</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Шагов</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Вычислений f / f&apos; / f&apos;&apos;</source>
        <translation>Evaluations f / f&apos; / f&apos;&apos;</translation>
    </message>
    <message>
        <source>Корень</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>|f(корня)|</source>
        <translation>|f(root)|</translation>
    </message>
    <message>
        <source>Оценка последнего шага</source>
        <translation>Last step&apos;s bound</translation>
    </message>
    <message>
        <source>Истинная ошибка</source>
        <translation>True error</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Сравнение методов</source>
        <translation>Method comparison</translation>
    </message>
    <message>
        <source>Уравнение сравнения</source>
        <translation>Compared equation</translation>
    </message>
    <message>
        <source>Методы: шаги, корень, оценка и ошибка</source>
        <translation>Methods: steps, root, bound and error</translation>
    </message>
    <message>
        <source>Истинная ошибка |x(n) − ξ| каждого метода по шагам</source>
        <translation>True error |x(n) − ξ| of each method by step</translation>
    </message>
    <message>
        <source>Пересчитать</source>
        <translation>Recompute</translation>
    </message>
    <message>
        <source>Сравнить заново по полям текущей страницы</source>
        <translation>Compare again with the current page&apos;s fields</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Копировать таблицу сравнения</source>
        <translation>Copy the comparison table</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Сохранить сравнение в файл (CSV, PDF)</source>
        <translation>Save the comparison to a file (CSV, PDF)</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Печатать сравнение</source>
        <translation>Print the comparison</translation>
    </message>
    <message>
        <source>f(x) = %1, [a; b] = [%2; %3], e = %4 (секущие: x(0) = a, x(1) = b)</source>
        <translation>f(x) = %1, [a; b] = [%2; %3], e = %4 (secants: x(0) = a, x(1) = b)</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Сохранить сравнение методов</source>
        <translation>Save the method comparison</translation>
    </message>
    <message>
        <source>Сравнить методы</source>
        <translation>Compare methods</translation>
    </message>
    <message>
        <source>Сравнить методы на уравнении текущей страницы</source>
        <translation>Compare the methods on the current page&apos;s equation</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>f&apos; не найдена: %1</source>
        <translation>f&apos; not found: %1</translation>
    </message>
    <message>
        <source>f&apos;&apos; не найдена: %1</source>
        <translation>f&apos;&apos; not found: %1</translation>
    </message>
    <message>
        <source>f&apos; меняет знак на [a; b]: λ со знаком f&apos; не выбрать.</source>
        <translation>f&apos; changes sign on [a; b]: λ cannot take the sign of f&apos;.</translation>
    </message>
    <message>
        <source>q ≥ 1: итерации с этим λ не сходятся на [a; b].</source>
        <translation>q ≥ 1: the iterations with this λ do not converge on [a; b].</translation>
    </message>
    <message>
        <source>На странице итераций нет отрезка [a; b] и f(x).</source>
        <translation>The iteration page has neither an interval [a; b] nor f(x).</translation>
    </message>
    <message>
        <source>f(a) и f(b) одного знака: корень на [a; b] не отделён.</source>
        <translation>f(a) and f(b) have the same sign: no root is isolated on [a; b].</translation>
    </message>
    <message>
        <source>Шаг %1: %2.</source>
        <translation>Step %1: %2.</translation>
    </message>
    <message>
        <source>Не закончилось за %1 шагов.</source>
        <translation>Did not end within %1 steps.</translation>
    </message>
</context>
<context>
    <name>FieldChecks</name>
    <message>
        <source>f&apos;(x) и f&apos;&apos;(x) не изменены. %1</source>
        <translation>f&apos;(x) and f&apos;&apos;(x) left unchanged. %1</translation>
    </message>
    <message>
        <source>f&apos;, f&apos;&apos; по f(x)</source>
        <translation>f&apos;, f&apos;&apos; from f(x)</translation>
    </message>
    <message>
        <source>Найти f&apos;(x) и f&apos;&apos;(x) по f(x)</source>
        <translation>Find f&apos;(x) and f&apos;&apos;(x) from f(x)</translation>
    </message>
    <message>
        <source>Вписать в поля производные f(x) (Ctrl+D)</source>
        <translation>Fill in the derivatives of f(x) (Ctrl+D)</translation>
    </message>
    <message>
        <source>Почему производные не найдены</source>
        <translation>Why the derivatives were not found</translation>
    </message>
    <message>
        <source>Отметка проверки выражения</source>
        <translation>Expression check mark</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Файл не сохранён</source>
        <translation>File not saved</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл
%1

%2</source>
        <translation>Could not save the file
%1

%2</translation>
    </message>
</context>
<context>
    <name>Forms</name>
    <message>
        <source>Методы приближенного вычисления</source>
        <translation>Approximation Methods</translation>
    </message>
    <message>
        <source>Выражение КРИВОЕ. Перепиши!</source>
        <translation>The expression is MALFORMED. Rewrite it!</translation>
    </message>
    <message>
        <source>Отрезок [a ; b] задан НЕПРАВИЛЬНО:<byte value="xd"/>- там корня нет;<byte value="xd"/>- на этом отрезке несколько корней.</source>
        <translation>The interval [a ; b] is WRONG:<byte value="xd"/>- there is no root in it, or<byte value="xd"/>- there are several roots in it.</translation>
    </message>
    <message>
        <source>.:Qor:. Методы приближенного вычисления</source>
        <translation>.:Qor:. Approximation Methods</translation>
    </message>
    <message>
        <source>%РЕШИТЬ%</source>
        <translation>%SOLVE%</translation>
    </message>
    <message>
        <source>Поиск всех значений f(x)</source>
        <translation>Tabulate f(x)</translation>
    </message>
    <message>
        <source>Найти a = , b =    и    %РЕШИТЬ%</source>
        <translation>Find a = , b =    and    %SOLVE%</translation>
    </message>
    <message>
        <source>Учебная программа</source>
        <translation>Teaching program</translation>
    </message>
    <message>
        <source>версия 1.0</source>
        <translation>version 1.0</translation>
    </message>
    <message>
        <source>Вопросы - на кафедру</source>
        <translation>Questions: ask the department</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Метод хорд</source>
        <translation>Chord method</translation>
    </message>
    <message>
        <source>Метод касательных</source>
        <translation>Tangent method</translation>
    </message>
    <message>
        <source>Метод половинного деления</source>
        <translation>Bisection method</translation>
    </message>
    <message>
        <source>Метод итераций</source>
        <translation>Iteration method</translation>
    </message>
    <message>
        <source>Метод секущих</source>
        <translation>Secant method</translation>
    </message>
    <message>
        <source>Комбинированный метод</source>
        <translation>Combined method</translation>
    </message>
    <message>
        <source>Уравнение функции   f(x) =</source>
        <translation>Function   f(x) =</translation>
    </message>
    <message>
        <source>Производная  f&apos;(x) =</source>
        <translation>Derivative  f&apos;(x) =</translation>
    </message>
    <message>
        <source>Вторая производная f&apos;&apos;(x) =</source>
        <translation>Second derivative f&apos;&apos;(x) =</translation>
    </message>
    <message>
        <source>Уравнение в виде</source>
        <translation>Equation in the form</translation>
    </message>
    <message>
        <source>Решение МЕТОДОМ ПОЛОВИННОГО ДЕЛЕНИЯ</source>
        <translation>Solution by the BISECTION METHOD</translation>
    </message>
    <message>
        <source>Решение МЕТОДОМ ХОРД</source>
        <translation>Solution by the CHORD METHOD</translation>
    </message>
    <message>
        <source>Решение КОМБИНИРОВАННЫМ МЕТОДОМ (хорд и касательных)</source>
        <translation>Solution by the COMBINED METHOD (chords and tangents)</translation>
    </message>
    <message>
        <source>Решение МЕТОДОМ ПРОСТОЙ ИТЕРАЦИИ</source>
        <translation>Solution by SIMPLE ITERATION</translation>
    </message>
    <message>
        <source>Решение МЕТОДОМ СЕКУЩИХ</source>
        <translation>Solution by the SECANT METHOD</translation>
    </message>
    <message>
        <source>КОНЕЦ РЕШЕНИЯ !</source>
        <translation>END OF SOLUTION !</translation>
    </message>
    <message>
        <source>Далее &gt;&gt;&gt;</source>
        <translation>Next &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Решение МЕТОДОМ КАСАТЕЬНЫХ (метод Ньютона)</source>
        <translation>Solution by the TANGENT METHOD (Newton&apos;s method)</translation>
    </message>
    <message>
        <source>Находим начальное приближение   x</source>
        <translation>Finding the initial guess   x</translation>
    </message>
    <message>
        <source>Таблица остановлена: больше %1 строк не выводится.</source>
        <translation>Table stopped: no more than %1 rows are shown.</translation>
    </message>
    <message>
        <source>Таблица остановлена: шаг не увеличивает x.</source>
        <translation>Table stopped: the step does not increase x.</translation>
    </message>
    <message>
        <source>Поиск значений f(x)</source>
        <translation>Values of f(x)</translation>
    </message>
    <message>
        <source>До</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Интервал, на концах которого f(x) меняет знак, не найден.</source>
        <translation>No interval was found at whose ends f(x) changes sign.</translation>
    </message>
    <message>
        <source>Поиск интервала</source>
        <translation>Interval search</translation>
    </message>
    <message>
        <source>[проблемы?]</source>
        <translation>[problems?]</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>оставленная половина</source>
        <translation>half kept</translation>
    </message>
    <message>
        <source>новый отрезок</source>
        <translation>new interval</translation>
    </message>
    <message>
        <source>хорда</source>
        <translation>chord</translation>
    </message>
    <message>
        <source>касательная</source>
        <translation>tangent</translation>
    </message>
    <message>
        <source>Вычисление прервано: %1</source>
        <translation>Computation stopped: %1</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Вкладки панели</source>
        <translation>Panel tabs</translation>
    </message>
    <message>
        <source>Показать или скрыть график (Ctrl+G)</source>
        <translation>Show or hide the graph (Ctrl+G)</translation>
    </message>
    <message>
        <source>Графику нет места: окну нужна вся ширина экрана.
</source>
        <translation>No room for the graph: the window needs the whole width of the screen.
</translation>
    </message>
    <message>
        <source>График функции</source>
        <translation>Graph of the function</translation>
    </message>
    <message>
        <source>Примечание к графику</source>
        <translation>Note on the graph</translation>
    </message>
    <message>
        <source>Показать всё</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Сохранить как PNG…</source>
        <translation>Save as PNG…</translation>
    </message>
    <message>
        <source>Сохранить как SVG…</source>
        <translation>Save as SVG…</translation>
    </message>
    <message>
        <source>Выражение %1 не разобрано: кривая не строится.</source>
        <translation>The expression %1 could not be read: no curve is drawn.</translation>
    </message>
    <message>
        <source>На видимом участке кривой %1 нет.</source>
        <translation>No part of the curve %1 is in view.</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Сохранить график</source>
        <translation>Save the graph</translation>
    </message>
    <message>
        <source>график</source>
        <translation>graph</translation>
    </message>
    <message>
        <source>лестница</source>
        <translation>staircase</translation>
    </message>
    <message>
        <source>секущая</source>
        <translation>secant</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Справка — Методы приближенного вычисления</source>
        <translation>Help — Approximation Methods</translation>
    </message>
    <message>
        <source>Текст справки</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Справка (F1)</source>
        <translation>Help (F1)</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>Русский язык</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Английский язык</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Язык программы: русский или английский</source>
        <translation>The program&apos;s language: Russian or English</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Дополнительные действия</source>
        <translation>More actions</translation>
    </message>
</context>
<context>
    <name>Solution</name>
    <message>
        <source>оценка |x(n) − ξ|</source>
        <translation>bound |x(n) − ξ|</translation>
    </message>
    <message>
        <source>касательная из</source>
        <translation>tangent from</translation>
    </message>
    <message>
        <source>Текст (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Таблица итераций CSV (*.csv)</source>
        <translation>Iteration table CSV (*.csv)</translation>
    </message>
    <message>
        <source>Документ ODF (*.odt)</source>
        <translation>ODF document (*.odt)</translation>
    </message>
    <message>
        <source>Сохранить решение</source>
        <translation>Save the solution</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Копировать решение</source>
        <translation>Copy the solution</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Сохранить решение в файл</source>
        <translation>Save the solution to a file</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Печатать решение</source>
        <translation>Print the solution</translation>
    </message>
    <message>
        <source>Сохранить таблицу значений</source>
        <translation>Save the table of values</translation>
    </message>
    <message>
        <source>Таблица значений f(x)</source>
        <translation>Table of values of f(x)</translation>
    </message>
    <message>
        <source>Сохранить строки таблицы в файл</source>
        <translation>Save the table&apos;s rows to a file</translation>
    </message>
    <message>
        <source>Знаков после запятой: %1</source>
        <translation>Decimal places: %1</translation>
    </message>
    <message>
        <source>Дата: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Начальное приближение x(0)</source>
        <translation>Initial approximation x(0)</translation>
    </message>
    <message>
        <source>Шаг %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>Сообщение: %1</source>
        <translation>Message: %1</translation>
    </message>
    <message>
        <source>Ошибка: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Таблица итераций</source>
        <translation>Iteration table</translation>
    </message>
    <message>
        <source>Решение не закончено.</source>
        <translation>The solution is not finished.</translation>
    </message>
    <message>
        <source>Ответ: %1</source>
        <translation>Answer: %1</translation>
    </message>
    <message>
        <source>График: %1</source>
        <translation>Graph: %1</translation>
    </message>
    <message>
        <source>Графики шагов с %1-го по %2-й не показаны: их слишком много для одного файла.</source>
        <translation>The graphs of steps %1 to %2 are not shown: there are too many for one file.</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Решить до конца</source>
        <translation>Solve to the end</translation>
    </message>
    <message>
        <source>Выполнить все оставшиеся шаги</source>
        <translation>Do all the remaining steps</translation>
    </message>
    <message>
        <source>&lt; Назад</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>Вернуть окно к тому, что было до последнего шага</source>
        <translation>Return the window to where it was before the last step</translation>
    </message>
    <message>
        <source>Остановлено после %1 шагов: конец решения не достигнут.</source>
        <translation>Stopped after %1 steps: the end of the solution was not reached.</translation>
    </message>
    <message>
        <source>Решение остановлено</source>
        <translation>Solution stopped</translation>
    </message>
</context>
<context>
    <name>TVariantsWindow</name>
    <message>
        <source>Варианты заданий</source>
        <translation>Exercise variants</translation>
    </message>
    <message>
        <source>хорд</source>
        <translation>chord</translation>
    </message>
    <message>
        <source>касательных</source>
        <translation>tangent</translation>
    </message>
    <message>
        <source>половинного деления</source>
        <translation>bisection</translation>
    </message>
    <message>
        <source>итераций</source>
        <translation>iteration</translation>
    </message>
    <message>
        <source>Методы:</source>
        <translation>Methods:</translation>
    </message>
    <message>
        <source>многочлен 3–4 степени</source>
        <translation>polynomial of degree 3–4</translation>
    </message>
    <message>
        <source>с lg или ln</source>
        <translation>with lg or ln</translation>
    </message>
    <message>
        <source>с sin или cos</source>
        <translation>with sin or cos</translation>
    </message>
    <message>
        <source>Вид функции</source>
        <translation>Kind of function</translation>
    </message>
    <message>
        <source>Число вариантов</source>
        <translation>Number of variants</translation>
    </message>
    <message>
        <source>Точность e</source>
        <translation>Accuracy e</translation>
    </message>
    <message>
        <source>Номер набора</source>
        <translation>Set number</translation>
    </message>
    <message>
        <source>Вид функции:</source>
        <translation>Kind of function:</translation>
    </message>
    <message>
        <source>Число вариантов:</source>
        <translation>Number of variants:</translation>
    </message>
    <message>
        <source>Точность e:</source>
        <translation>Accuracy e:</translation>
    </message>
    <message>
        <source>Номер набора (тот же номер — те же варианты):</source>
        <translation>Set number (the same number gives the same variants):</translation>
    </message>
    <message>
        <source>Составить</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>Составить варианты</source>
        <translation>Make the variants</translation>
    </message>
    <message>
        <source>Сколько вариантов составлено</source>
        <translation>How many variants were made</translation>
    </message>
    <message>
        <source>Варианты и ключи</source>
        <translation>Variants and keys</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Метод</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Уравнение f(x) = 0</source>
        <translation>Equation f(x) = 0</translation>
    </message>
    <message>
        <source>Дано</source>
        <translation>Given</translation>
    </message>
    <message>
        <source>Ключ: корень</source>
        <translation>Key: root</translation>
    </message>
    <message>
        <source>Шагов</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Открыть в главном окне</source>
        <translation>Open in the main window</translation>
    </message>
    <message>
        <source>Открыть вариант в главном окне</source>
        <translation>Open the variant in the main window</translation>
    </message>
    <message>
        <source>Задания PDF…</source>
        <translation>Tasks PDF…</translation>
    </message>
    <message>
        <source>Сохранить задания в PDF</source>
        <translation>Save the tasks as PDF</translation>
    </message>
    <message>
        <source>Ключи PDF…</source>
        <translation>Keys PDF…</translation>
    </message>
    <message>
        <source>Сохранить ключи в PDF</source>
        <translation>Save the keys as PDF</translation>
    </message>
    <message>
        <source>Сохранить для теста Moodle</source>
        <translation>Save for a Moodle quiz</translation>
    </message>
    <message>
        <source>Сохранить варианты в CSV</source>
        <translation>Save the variants as CSV</translation>
    </message>
    <message>
        <source>Выберите хотя бы один метод.</source>
        <translation>Choose at least one method.</translation>
    </message>
    <message>
        <source>Точность e — число от 0 до 1 с запятой, например 0,001.</source>
        <translation>The accuracy e is a number between 0 and 1 with a decimal comma, for example 0,001.</translation>
    </message>
    <message>
        <source>Составлено вариантов: %1.</source>
        <translation>Variants made: %1.</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Открыть вариант %1 в главном окне</source>
        <translation>Open variant %1 in the main window</translation>
    </message>
    <message>
        <source>Уравнение</source>
        <translation>Equation</translation>
    </message>
    <message>
        <source>Корень</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Варианты заданий: ключи</source>
        <translation>Exercise variants: keys</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>%1 Ответ: корень с точностью e.</source>
        <translation>%1 Answer: the root to an accuracy of e.</translation>
    </message>
    <message>
        <source>Сохранить задания</source>
        <translation>Save the tasks</translation>
    </message>
    <message>
        <source>Варианты</source>
        <translation>Variants</translation>
    </message>
    <message>
        <source>Сохранить ключи</source>
        <translation>Save the keys</translation>
    </message>
    <message>
        <source>Ключи</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Сохранить для Moodle</source>
        <translation>Save for Moodle</translation>
    </message>
    <message>
        <source>Сохранить варианты</source>
        <translation>Save the variants</translation>
    </message>
    <message>
        <source>Варианты заданий…</source>
        <translation>Exercise variants…</translation>
    </message>
    <message>
        <source>Варианты заданий с ключами для преподавателя</source>
        <translation>Exercise variants with keys for the teacher</translation>
    </message>
</context>
<context>
    <name>Theory</name>
    <message>
        <source>деление на нуль</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>недопустимая операция (корень или логарифм отрицательного числа, 0/0)</source>
        <translation>invalid operation (root or logarithm of a negative number, 0/0)</translation>
    </message>
    <message>
        <source>переполнение</source>
        <translation>overflow</translation>
    </message>
    <message>
        <source>выражение не разбирается</source>
        <translation>the expression cannot be parsed</translation>
    </message>
    <message>
        <source>число в выражении не читается</source>
        <translation>a number in the expression cannot be read</translation>
    </message>
    <message>
        <source>ошибка вычисления</source>
        <translation>evaluation error</translation>
    </message>
    <message>
        <source>%1 не вычисляется при x = %2: %3</source>
        <translation>%1 cannot be evaluated at x = %2: %3</translation>
    </message>
    <message>
        <source>%1 сохраняет знак на %2 (%1 &gt; 0).</source>
        <translation>%1 keeps its sign on %2 (%1 &gt; 0).</translation>
    </message>
    <message>
        <source>%1 сохраняет знак на %2 (%1 &lt; 0).</source>
        <translation>%1 keeps its sign on %2 (%1 &lt; 0).</translation>
    </message>
    <message>
        <source>%1 не сохраняет знак на %2: обращается в нуль или меняет знак около x ≈ %3.</source>
        <translation>%1 does not keep its sign on %2: it vanishes or changes sign near x ≈ %3.</translation>
    </message>
    <message>
        <source>%1 ≈ %2 при x ≈ %3</source>
        <translation>%1 ≈ %2 at x ≈ %3</translation>
    </message>
    <message>
        <source>%1(x) = %2 (как введена)</source>
        <translation>%1(x) = %2 (as typed)</translation>
    </message>
    <message>
        <source>%1(x) = %2 (найдена программой)</source>
        <translation>%1(x) = %2 (derived by the program)</translation>
    </message>
    <message>
        <source>%1(x) не найдена: %2</source>
        <translation>%1(x) not found: %2</translation>
    </message>
    <message>
        <source>f(x) = %1 на %2</source>
        <translation>f(x) = %1 on %2</translation>
    </message>
    <message>
        <source>f(a)·f(b) = %1 · %2 &lt; 0: на концах разные знаки, корень на отрезке есть.</source>
        <translation>f(a)·f(b) = %1 · %2 &lt; 0: the signs at the ends differ, so there is a root in the interval.</translation>
    </message>
    <message>
        <source>f(a)·f(b) = %1 · %2 = 0: корень на конце отрезка.</source>
        <translation>f(a)·f(b) = %1 · %2 = 0: the root is at an end of the interval.</translation>
    </message>
    <message>
        <source>f(a)·f(b) = %1 · %2 &gt; 0: знаки на концах одинаковы, корень не гарантирован.</source>
        <translation>f(a)·f(b) = %1 · %2 &gt; 0: the signs at the ends are the same, so a root is not guaranteed.</translation>
    </message>
    <message>
        <source>нет %1</source>
        <translation>no %1</translation>
    </message>
    <message>
        <source>Корень на отрезке единственный.</source>
        <translation>The root in the interval is unique.</translation>
    </message>
    <message>
        <source>f&apos; обращается в нуль около x ≈ %1: m1 = 0, оценки с делением на m1 неприменимы.</source>
        <translation>f&apos; vanishes near x ≈ %1: m1 = 0, so bounds that divide by m1 do not apply.</translation>
    </message>
    <message>
        <source>Значения m1, M1, M2 оценены по 257 точкам отрезка с уточнением золотым сечением: это оценки, а не точные значения.</source>
        <translation>m1, M1 and M2 are estimated from 257 points of the interval, refined by golden-section search: they are estimates, not exact values.</translation>
    </message>
    <message>
        <source>Неподвижный конец хорд не определён: %1</source>
        <translation>The fixed end of the chords is undetermined: %1</translation>
    </message>
    <message>
        <source>Неподвижный конец хорд d = %1: %2 &gt; 0.</source>
        <translation>The fixed end of the chords is d = %1: %2 &gt; 0.</translation>
    </message>
    <message>
        <source>Ни один конец не подходит как неподвижный: %1; %2.</source>
        <translation>Neither end can serve as the fixed one: %1; %2.</translation>
    </message>
    <message>
        <source>f&apos;&apos; меняет знак: неподвижный конец по теории не гарантирован.</source>
        <translation>f&apos;&apos; changes sign: the theory does not guarantee a fixed end.</translation>
    </message>
    <message>
        <source>Оценка секущих |x(n) − ξ| ≤ |f(x(n))|/m1 верна, пока корень и x(n) лежат на отрезке между x(0) и x(1), где найдено m1.</source>
        <translation>The secant bound |x(n) − ξ| ≤ |f(x(n))|/m1 holds while the root and x(n) lie in the interval between x(0) and x(1), where m1 was found.</translation>
    </message>
    <message>
        <source>Касательная проводится из конца %1: %2 &gt; 0; хорда — с другого конца.</source>
        <translation>The tangent is drawn from the end %1: %2 &gt; 0; the chord from the other end.</translation>
    </message>
    <message>
        <source>Конец для касательной не определён: %1.</source>
        <translation>The end for the tangent is undetermined: %1.</translation>
    </message>
    <message>
        <source>f&apos; и f&apos;&apos; сохраняют знак: корень на каждом шаге лежит между новыми a и b.</source>
        <translation>f&apos; and f&apos;&apos; keep their signs: at every step the root lies between the new a and b.</translation>
    </message>
    <message>
        <source>f&apos; или f&apos;&apos; не сохраняет знак: вилка [a; b] вокруг корня не гарантирована.</source>
        <translation>f&apos; or f&apos;&apos; does not keep its sign: the bracket [a; b] around the root is not guaranteed.</translation>
    </message>
    <message>
        <source>Условие для x(0) не проверено: %1</source>
        <translation>The condition for x(0) was not checked: %1</translation>
    </message>
    <message>
        <source>x(0) = %1: %2 &gt; 0: условие сходимости для x(0) выполнено.</source>
        <translation>x(0) = %1: %2 &gt; 0: the convergence condition for x(0) holds.</translation>
    </message>
    <message>
        <source>x(0) = %1: %2 ≤ 0: условие f(x0)·f&apos;&apos;(x0) &gt; 0 не выполнено, сходимость с этого x(0) не гарантирована.</source>
        <translation>x(0) = %1: %2 ≤ 0: the condition f(x0)·f&apos;&apos;(x0) &gt; 0 does not hold, so convergence from this x(0) is not guaranteed.</translation>
    </message>
    <message>
        <source>Априорное число шагов не определено: нужны b ≠ a и e &gt; 0.</source>
        <translation>The a priori number of steps is undefined: it needs b ≠ a and e &gt; 0.</translation>
    </message>
    <message>
        <source>Априорное число шагов: n ≥ log2((b − a)/e) = log2(%1/%2) ≈ %3, то есть n = %4.</source>
        <translation>A priori number of steps: n ≥ log2((b − a)/e) = log2(%1/%2) ≈ %3, that is n = %4.</translation>
    </message>
    <message>
        <source>Программа остановится по |a − b| ≤ 2e на шаге %1 (раньше, если f(c) округлится до 0) и возьмёт середину c.</source>
        <translation>The program will stop on |a − b| ≤ 2e at step %1 (earlier if f(c) rounds to 0) and take the midpoint c.</translation>
    </message>
    <message>
        <source>не нужна</source>
        <translation>not needed</translation>
    </message>
    <message>
        <source>Введённая %1 не производная f: %2. Дальше взята найденная программой.</source>
        <translation>The typed %1 is not the derivative of f: %2. The one derived by the program is used instead.</translation>
    </message>
    <message>
        <source>Введённая %1 не производная f: %2. Своей программа не нашла: %3</source>
        <translation>The typed %1 is not the derivative of f: %2. The program could not derive its own: %3</translation>
    </message>
    <message>
        <source>Шаги программы держат неподвижным тот же конец %1.</source>
        <translation>The program&apos;s steps keep the same end %1 fixed.</translation>
    </message>
    <message>
        <source>Шаги программы сдвинули конец %1: они держат неподвижным другой конец, и оценка хорд к ним неприменима.</source>
        <translation>The program&apos;s steps moved the end %1: they keep the other end fixed, so the chord bound does not apply to them.</translation>
    </message>
    <message>
        <source>Программа сделала шагов: %1 (решение закончено).</source>
        <translation>Steps taken by the program: %1 (solution finished).</translation>
    </message>
    <message>
        <source>Программа сделала шагов: %1 (пока).</source>
        <translation>Steps taken by the program: %1 (so far).</translation>
    </message>
    <message>
        <source>%1 на отрезке %2 между x(0) и приближениями до x(%3) с окрестностью, где по оценке лежит корень; отрезок растёт с шагами, q — оценка по нему.</source>
        <translation>%1 on the interval %2, spanning x(0) and the approximations up to x(%3) with the neighbourhood where the root is estimated to lie; the interval grows with the steps, and q is estimated over it.</translation>
    </message>
    <message>
        <source>q &lt; 1: на этом отрезке итерации сходятся.</source>
        <translation>q &lt; 1: the iterations converge on this interval.</translation>
    </message>
    <message>
        <source>Априорное число шагов: n ≥ ln(e(1 − q)/|x1 − x0|)/ln q = ln(%1·%2/%3)/ln %4 ≈ %5, то есть n = %6.</source>
        <translation>A priori number of steps: n ≥ ln(e(1 − q)/|x1 − x0|)/ln q = ln(%1·%2/%3)/ln %4 ≈ %5, that is n = %6.</translation>
    </message>
    <message>
        <source>q ≥ 1: сходимость не гарантирована, априорное число шагов не определено.</source>
        <translation>q ≥ 1: convergence is not guaranteed, and the a priori number of steps is undefined.</translation>
    </message>
    <message>
        <source>ξ — корень x − g(x) = 0, найденный делением пополам до соседних чисел double около последнего приближения.</source>
        <translation>ξ is the root of x − g(x) = 0, found by bisection down to adjacent doubles near the last approximation.</translation>
    </message>
    <message>
        <source>ξ — корень f на [a; b], найденный делением пополам до соседних чисел double (ближайший к последнему приближению).</source>
        <translation>ξ is the root of f on [a; b], found by bisection down to adjacent doubles (the one nearest the last approximation).</translation>
    </message>
    <message>
        <source>Опорный корень не найден: f не меняет знак или не вычисляется около приближений.</source>
        <translation>No reference root found: f does not change sign or cannot be evaluated near the approximations.</translation>
    </message>
    <message>
        <source>; с долей округления (числа шагов округлены до %1 знаков) %2: %3</source>
        <translation>; with the rounding&apos;s share (the steps&apos; numbers are rounded to %1 places) %2: %3</translation>
    </message>
    <message>
        <source>Оценка секущих неприменима: %1</source>
        <translation>The secant bound does not apply: %1</translation>
    </message>
    <message>
        <source>Оценка секущих неприменима: f(x(0)) и f(x(1)) одного знака, корень между ними не гарантирован.</source>
        <translation>The secant bound does not apply: f(x(0)) and f(x(1)) have the same sign, so a root between them is not guaranteed.</translation>
    </message>
    <message>
        <source>Оценка секущих неприменима: x(n) вне отрезка между x(0) и x(1), где найдено m1.</source>
        <translation>The secant bound does not apply: x(n) is outside the interval between x(0) and x(1), where m1 was found.</translation>
    </message>
    <message>
        <source>Оценка хорд неприменима: %1</source>
        <translation>The chord bound does not apply: %1</translation>
    </message>
    <message>
        <source>Оценка хорд неприменима: шаг не держит неподвижным конец d с f(d)·f&apos;&apos;(d) &gt; 0.</source>
        <translation>The chord bound does not apply: the step does not keep fixed the end d with f(d)·f&apos;&apos;(d) &gt; 0.</translation>
    </message>
    <message>
        <source>Оценка касательных неприменима: шаги идут по введённым производным, а они не производные f.</source>
        <translation>The tangent bound does not apply: the steps use the typed derivatives, which are not the derivatives of f.</translation>
    </message>
    <message>
        <source>Оценка касательных неприменима: %1</source>
        <translation>The tangent bound does not apply: %1</translation>
    </message>
    <message>
        <source>Оценка касательных неприменима: x(n) вне [a; b], где найдены m1 и M2.</source>
        <translation>The tangent bound does not apply: x(n) is outside [a; b], where m1 and M2 were found.</translation>
    </message>
    <message>
        <source>%1 (f было показано как 0: корень может лежать чуть вне отрезка)</source>
        <translation>%1 (f was shown as 0: the root may lie just outside the interval)</translation>
    </message>
    <message>
        <source>Оценка итераций неприменима: %1</source>
        <translation>The iteration bound does not apply: %1</translation>
    </message>
    <message>
        <source>Оценка итераций неприменима: q ≥ 1.</source>
        <translation>The iteration bound does not apply: q ≥ 1.</translation>
    </message>
    <message>
        <source>Вилка не гарантирована: шаги идут по введённым производным, а они не производные f.</source>
        <translation>The bracket is not guaranteed: the steps use the typed derivatives, which are not the derivatives of f.</translation>
    </message>
    <message>
        <source>Вилка не гарантирована: f&apos; или f&apos;&apos; не сохраняет знак на [a; b].</source>
        <translation>The bracket is not guaranteed: f&apos; or f&apos;&apos; does not keep its sign on [a; b].</translation>
    </message>
    <message>
        <source>Оценка через невязку неприменима: нет q &lt; 1.</source>
        <translation>The residual bound does not apply: there is no q &lt; 1.</translation>
    </message>
    <message>
        <source>Оценка |f(x(n))|/m1 неприменима: %1</source>
        <translation>The bound |f(x(n))|/m1 does not apply: %1</translation>
    </message>
    <message>
        <source>Оценка уже меньше e, а проверка остановки продолжает шаги.</source>
        <translation>The bound is already below e, but the stopping test goes on with the steps.</translation>
    </message>
    <message>
        <source>Проверка остановки закончила решение, а оценка ещё больше e.</source>
        <translation>The stopping test ended the solution, but the bound is still above e.</translation>
    </message>
</context>
<context>
    <name>TheoryView</name>
    <message>
        <source>Условия</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Сходимость</source>
        <translation>Convergence</translation>
    </message>
    <message>
        <source>График ошибок по шагам</source>
        <translation>Chart of the errors by step</translation>
    </message>
    <message>
        <source>Шаг %1: x(%1) = %2</source>
        <translation>Step %1: x(%1) = %2</translation>
    </message>
    <message>
        <source>Условия метода</source>
        <translation>The method&apos;s conditions</translation>
    </message>
    <message>
        <source>Решения нет: условия появятся после «%РЕШИТЬ%».</source>
        <translation>No solution yet: the conditions appear after “%SOLVE%”.</translation>
    </message>
    <message>
        <source>оценка</source>
        <translation>bound</translation>
    </message>
    <message>
        <source>Ошибки и порядок сходимости по шагам</source>
        <translation>Errors and order of convergence by step</translation>
    </message>
    <message>
        <source>Решения нет.</source>
        <translation>No solution yet.</translation>
    </message>
    <message>
        <source>оценка %1</source>
        <translation>bound %1</translation>
    </message>
</context>
<context>
    <name>Variants</name>
    <message>
        <source>Составлено вариантов: %1 из %2. Различных уравнений этого вида, подходящих методу, меньше.</source>
        <translation>Variants made: %1 of %2. There are fewer different equations of this kind that suit the method.</translation>
    </message>
    <message>
        <source>Метод хорд</source>
        <translation>Chord method</translation>
    </message>
    <message>
        <source>Метод касательных</source>
        <translation>Tangent method</translation>
    </message>
    <message>
        <source>Метод половинного деления</source>
        <translation>Bisection method</translation>
    </message>
    <message>
        <source>Метод секущих</source>
        <translation>Secant method</translation>
    </message>
    <message>
        <source>Комбинированный метод</source>
        <translation>Combined method</translation>
    </message>
    <message>
        <source>Метод итераций</source>
        <translation>Iteration method</translation>
    </message>
    <message>
        <source>методом хорд</source>
        <translation>by the chord method</translation>
    </message>
    <message>
        <source>методом касательных</source>
        <translation>by the tangent method</translation>
    </message>
    <message>
        <source>методом половинного деления</source>
        <translation>by the bisection method</translation>
    </message>
    <message>
        <source>методом итераций</source>
        <translation>by the iteration method</translation>
    </message>
    <message>
        <source>методом секущих</source>
        <translation>by the secant method</translation>
    </message>
    <message>
        <source>комбинированным методом</source>
        <translation>by the combined method</translation>
    </message>
    <message>
        <source>Решите уравнение %1 = 0 %2 в виде x = g(x), g(x) = %3, x(0) = %4, с точностью %5 (корень на отрезке %6).</source>
        <translation>Solve the equation %1 = 0 %2 in the form x = g(x), g(x) = %3, x(0) = %4, to an accuracy of %5 (the root lies in %6).</translation>
    </message>
    <message>
        <source>Решите уравнение %1 = 0 на отрезке %2 %3 с точностью %4.</source>
        <translation>Solve the equation %1 = 0 on the interval %2 %3 to an accuracy of %4.</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>График</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Условия</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Сходимость</source>
        <translation>Convergence</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Значение f(x) в точке x =</source>
        <translation>The value f(x) at x =</translation>
    </message>
    <message>
        <source>Найти f&apos; и f&apos;&apos; по f</source>
        <translation>Find f&apos; and f&apos;&apos; from f</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Сохранить TXT</source>
        <translation>Save TXT</translation>
    </message>
    <message>
        <source>Сохранить CSV</source>
        <translation>Save CSV</translation>
    </message>
    <message>
        <source>Сохранить LaTeX</source>
        <translation>Save LaTeX</translation>
    </message>
    <message>
        <source>Ссылка на задачу</source>
        <translation>Link to the problem</translation>
    </message>
    <message>
        <source>Ссылка на задачу скопирована.</source>
        <translation>The link to the problem is copied.</translation>
    </message>
    <message>
        <source>Решение скопировано.</source>
        <translation>The solution is copied.</translation>
    </message>
    <message>
        <source>Решения нет: нажмите «%РЕШИТЬ%».</source>
        <translation>No solution: press “%SOLVE%”.</translation>
    </message>
    <message>
        <source>Свои шаги, по одному на строке: %1</source>
        <translation>Your own steps, one a line: %1</translation>
    </message>
    <message>
        <source>Колесо мыши — масштаб, перетаскивание — сдвиг, двойной щелчок — весь график.</source>
        <translation>Mouse wheel zooms, dragging pans, a double click shows the whole graph.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
