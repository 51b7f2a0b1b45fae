<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BasePage</name>
    <message>
        <source>Welcome Page</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Source Page</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Target Page</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>Objects Page</source>
        <translation>Объекты</translation>
    </message>
    <message>
        <source>Options Page</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Summary Page</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Execution Page</source>
        <translation>Выполнение</translation>
    </message>
    <message>
        <source>Completing Page</source>
        <translation>Завершение</translation>
    </message>
</context>
<context>
    <name>DbObjectsPage</name>
    <message>
        <source>&lt;b&gt;Specify Database Objects&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;You can choose one or more database objects (tables, views and etc.) to assess.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;To add/remove objects for assessment use drag&apos;n&apos;drop or arrow buttons.</source>
        <translation>&lt;b&gt;Выбор объектов базы данных&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Выберите один или несколько объектов базы данных (таблицы, представления и т. д.) для оценки.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Добавляйте и удаляйте объекты перетаскиванием или кнопками со стрелками.</translation>
    </message>
</context>
<context>
    <name>ExecutionPage</name>
    <message>
        <source>&lt;b&gt;Execution Status&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Here you can see execution status of tasks you selected.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;You can also manage the assessment process.</source>
        <translation>&lt;b&gt;Ход выполнения&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Здесь показано состояние выбранных задач.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Здесь же можно управлять процессом оценки.</translation>
    </message>
</context>
<context>
    <name>Hollisk</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Назад</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Далее &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>&lt;b&gt;Specify Options&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;You can specify options for assessment process.&lt;br&gt;</source>
        <translation>&lt;b&gt;Параметры&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Задайте параметры процесса оценки.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Data Size</source>
        <translation>Объём данных</translation>
    </message>
    <message>
        <source>You can specify approximate size of your data manually or choose an option to collect data size information automatically.</source>
        <translation>Укажите примерный объём данных вручную или выберите автоматический сбор сведений об объёме данных.</translation>
    </message>
    <message>
        <source>information</source>
        <translation>информация</translation>
    </message>
    <message>
        <source>Data size (GB):</source>
        <translation>Объём данных (ГБ):</translation>
    </message>
    <message>
        <source>Collect data size information automatically (Note: Time-consuming operation)</source>
        <translation>Собрать сведения об объёме данных автоматически (внимание: это долгая операция)</translation>
    </message>
    <message>
        <source>Run in trace mode</source>
        <translation>Запуск в режиме трассировки</translation>
    </message>
    <message>
        <source>Show object names in report</source>
        <translation>Показывать имена объектов в отчёте</translation>
    </message>
    <message>
        <source>Data Assessment</source>
        <translation>Оценка данных</translation>
    </message>
    <message>
        <source>Please specify the value for &quot;Data size&quot; greater than 0 
or check the option &quot;Collect Data Size&quot;!</source>
        <translation>Укажите значение «Объём данных» больше 0 
или выберите параметр «Собрать сведения об объёме данных»!</translation>
    </message>
</context>
<context>
    <name>ReportPage</name>
    <message>
        <source>&lt;b&gt;Completing Page&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Here you can access the generated migration assessment report files.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;They contain general report and info about statements and data types.</source>
        <translation>&lt;b&gt;Завершение&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Здесь доступны созданные файлы отчёта об оценке миграции.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Они содержат общий отчёт и сведения об операторах и типах данных.</translation>
    </message>
</context>
<context>
    <name>SourceDbPage</name>
    <message>
        <source>&lt;b&gt;Choose a Source Database&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Specify a source database for the assessment process.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;You may choose one of the following ODBC data sources.</source>
        <translation>&lt;b&gt;Выбор исходной базы данных&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Укажите исходную базу данных для оценки.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Можно выбрать один из следующих источников данных ODBC.</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>&lt;b&gt;Review the Selections&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;You&apos;ve successfully specified options required to start assessment.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Please review your selections and correct them if it&apos;s needed.</source>
        <translation>&lt;b&gt;Проверка выбора&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Все параметры, нужные для начала оценки, заданы.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Проверьте свой выбор и при необходимости исправьте его.</translation>
    </message>
</context>
<context>
    <name>TargetDbPage</name>
    <message>
        <source>&lt;b&gt;Choose a Target Database&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Specify a target database for the assessment process.&lt;br&gt;</source>
        <translation>&lt;b&gt;Выбор целевой базы данных&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Укажите целевую базу данных для оценки.&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>&lt;b&gt;Start Assessment&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Create a new project for an assessment process.</source>
        <translation>&lt;b&gt;Начало оценки&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Создайте новый проект оценки.</translation>
    </message>
    <message>
        <source>Project Directory Dialog</source>
        <translation>Выбор каталога проекта</translation>
    </message>
    <message>
        <source>Assessment doesn&apos;t have enough rights to write to the project directory.
Please choose a project directory that you can write to.</source>
        <translation>У программы оценки нет прав на запись в каталог проекта.
Выберите каталог проекта, доступный для записи.</translation>
    </message>
</context>
</TS>
