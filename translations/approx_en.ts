<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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
        <source>Отрезок [a ; b] задан НЕПРАВИЛЬНО:<byte value="xd" />- там корня нет;<byte value="xd" />- на этом отрезке несколько корней.</source>
        <translation>The interval [a ; b] is WRONG:<byte value="xd" />- there is no root in it, or<byte value="xd" />- there are several roots in it.</translation>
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
        <source>Производная  f'(x) =</source>
        <translation>Derivative  f'(x) =</translation>
    </message>
    <message>
        <source>Вторая производная f''(x) =</source>
        <translation>Second derivative f''(x) =</translation>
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
        <translation>Solution by the TANGENT METHOD (Newton's method)</translation>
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
        <translation>The program's language: Russian or English</translation>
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
</TS>
