<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AbstractObjectsWidget</name>
    <message>
        <source>Add selected</source>
        <translation>Добавить выбранные</translation>
    </message>
    <message>
        <source>add selected objects</source>
        <translation>добавить выбранные объекты</translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>Добавить все</translation>
    </message>
    <message>
        <source>add all objects</source>
        <translation>добавить все объекты</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Убрать выбранные</translation>
    </message>
    <message>
        <source>remove selected objects</source>
        <translation>убрать выбранные объекты</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Убрать все</translation>
    </message>
    <message>
        <source>remove all objects</source>
        <translation>убрать все объекты</translation>
    </message>
</context>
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
        <translation>Целевая СУБД</translation>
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
    <name>DbObjectKind</name>
    <message>
        <source>Tables</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Представления</translation>
    </message>
    <message>
        <source>Synonyms</source>
        <translation>Синонимы</translation>
    </message>
    <message>
        <source>User Accounts</source>
        <translation>Учётные записи</translation>
    </message>
    <message>
        <source>Sequences</source>
        <translation>Последовательности</translation>
    </message>
    <message>
        <source>Stored Procedures</source>
        <translation>Хранимые процедуры</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Триггеры</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Пакеты</translation>
    </message>
    <message>
        <source>User Defined Types</source>
        <translation>Пользовательские типы</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Макросы</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>Исключения</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java</translation>
    </message>
</context>
<context>
    <name>DbObjectsPage</name>
    <message>
        <source>&lt;b&gt;Specify Database Objects&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;You can choose one or more database objects (tables, views and etc.) to assess.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;To add/remove objects for assessment use drag&apos;n&apos;drop or arrow buttons.</source>
        <translation>&lt;b&gt;Выбор объектов базы данных&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Выберите один или несколько объектов базы данных (таблицы, представления и т. д.) для оценки.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Добавляйте и убирайте объекты перетаскиванием или кнопками со стрелками.</translation>
    </message>
</context>
<context>
    <name>DbObjectsWidget</name>
    <message>
        <source>Filter objects</source>
        <translation>Фильтр объектов</translation>
    </message>
</context>
<context>
    <name>ExecutionPage</name>
    <message>
        <source>&lt;b&gt;Execution Status&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Here you can see execution status of tasks you selected.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;You can also manage the assessment process.</source>
        <translation>&lt;b&gt;Ход выполнения&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Здесь показано состояние выбранных задач.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Здесь же можно управлять процессом оценки.</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Назад</translation>
    </message>
    <message>
        <source>Terminate</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Assessment process</source>
        <translation>Процесс оценки</translation>
    </message>
    <message>
        <source>The engine INI file could not be written in the project directory %1.</source>
        <translation>Не удалось записать INI-файл ядра в каталог проекта %1.</translation>
    </message>
    <message>
        <source>Command line:</source>
        <translation>Командная строка:</translation>
    </message>
    <message>
        <source>&lt;br&gt;Process &lt;b&gt;%1&lt;/b&gt; can&apos;t be started.</source>
        <translation>&lt;br&gt;Не удаётся запустить процесс &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Process started.&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Процесс запущен.&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Process finished.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Процесс завершён.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Assessment process terminated</source>
        <translation>Процесс оценки прерван</translation>
    </message>
    <message>
        <source>Assessment process failed</source>
        <translation>Процесс оценки завершился с ошибкой</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Process terminated by user.&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Процесс прерван пользователем.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The output folder of an earlier run could not be emptied: &quot;%1&quot; could not be looked at (%2).
The assessment was not started, so that an earlier report is not taken for this run&apos;s.</source>
        <translation>Не удалось очистить папку результатов прежнего запуска: не удалось получить сведения о &quot;%1&quot; (%2).
Оценка не запущена, чтобы прежний отчёт не был принят за отчёт этого запуска.</translation>
    </message>
    <message>
        <source>The output folder of an earlier run could not be emptied: &quot;%1&quot; could not be opened (%2).
The assessment was not started, so that an earlier report is not taken for this run&apos;s.</source>
        <translation>Не удалось очистить папку результатов прежнего запуска: &quot;%1&quot; не удалось открыть (%2).
Оценка не запущена, чтобы прежний отчёт не был принят за отчёт этого запуска.</translation>
    </message>
    <message>
        <source>The output folder of an earlier run could not be emptied: &quot;%1&quot; could not be read (%2).
The assessment was not started, so that an earlier report is not taken for this run&apos;s.</source>
        <translation>Не удалось очистить папку результатов прежнего запуска: &quot;%1&quot; не удалось прочитать (%2).
Оценка не запущена, чтобы прежний отчёт не был принят за отчёт этого запуска.</translation>
    </message>
    <message>
        <source>The output folder of an earlier run could not be emptied: &quot;%1&quot; could not be removed (%2).
The assessment was not started, so that an earlier report is not taken for this run&apos;s.</source>
        <translation>Не удалось очистить папку результатов прежнего запуска: &quot;%1&quot; не удалось удалить (%2).
Оценка не запущена, чтобы прежний отчёт не был принят за отчёт этого запуска.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is another file system mounted in the output folder; it was left as it is.</source>
        <translation>&quot;%1&quot; — другая файловая система, смонтированная в папке результатов; она оставлена как есть.</translation>
    </message>
    <message>
        <source>The engine&apos;s output could not be written to %1 (%2); from here on long lines are kept only as shown.</source>
        <translation>Не удалось записать вывод ядра в %1 (%2); далее длинные строки сохраняются только в показанном виде.</translation>
    </message>
    <message>
        <source>Removing the output of an earlier run from %1 ...</source>
        <translation>Удаляются результаты прежнего запуска из %1 ...</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Removing the earlier output was stopped by the user; the assessment was not started.&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Удаление прежних результатов остановлено пользователем; оценка не запущена.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The file %1 for the engine&apos;s whole output could not be opened (%2); long lines are shown cut and are not kept whole.</source>
        <translation>Не удалось открыть файл %1 для всего вывода ядра (%2); длинные строки показаны обрезанными и целиком не сохраняются.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and 1 more folder are other file systems mounted in the output folder; they were left as they are.</source>
        <translation>&quot;%1&quot; и ещё 1 папка — другие файловые системы, смонтированные в папке результатов; они оставлены как есть.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; and %Ln more folders are other file systems mounted in the output folder; they were left as they are.</source>
        <translation>
            <numerusform>&quot;%1&quot; и ещё %Ln папка — другие файловые системы, смонтированные в папке результатов; они оставлены как есть.</numerusform>
            <numerusform>&quot;%1&quot; и ещё %Ln папки — другие файловые системы, смонтированные в папке результатов; они оставлены как есть.</numerusform>
            <numerusform>&quot;%1&quot; и ещё %Ln папок — другие файловые системы, смонтированные в папке результатов; они оставлены как есть.</numerusform>
        </translation>
    </message>
    <message>
        <source>… 1 line that the engine wrote before it ended is not shown; the engine&apos;s whole output is in %1.</source>
        <translation>… 1 строка, выведенная ядром до его завершения, не показана; весь вывод ядра — в %1.</translation>
    </message>
    <message numerus="yes">
        <source>… %Ln lines that the engine wrote before it ended are not shown; the engine&apos;s whole output is in %1.</source>
        <translation>
            <numerusform>… %Ln строка, выведенная ядром до его завершения, не показана; весь вывод ядра — в %1.</numerusform>
            <numerusform>… %Ln строки, выведенные ядром до его завершения, не показаны; весь вывод ядра — в %1.</numerusform>
            <numerusform>… %Ln строк, выведенных ядром до его завершения, не показано; весь вывод ядра — в %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>… 1 line that the engine wrote before it ended is not shown.</source>
        <translation>… 1 строка, выведенная ядром до его завершения, не показана.</translation>
    </message>
    <message numerus="yes">
        <source>… %Ln lines that the engine wrote before it ended are not shown.</source>
        <translation>
            <numerusform>… %Ln строка, выведенная ядром до его завершения, не показана.</numerusform>
            <numerusform>… %Ln строки, выведенные ядром до его завершения, не показаны.</numerusform>
            <numerusform>… %Ln строк, выведенных ядром до его завершения, не показано.</numerusform>
        </translation>
    </message>
    <message>
        <source>… 1 earlier line is no longer shown; the engine&apos;s whole output is in %1.</source>
        <translation>… 1 более ранняя строка больше не показана; весь вывод ядра — в %1.</translation>
    </message>
    <message numerus="yes">
        <source>… %Ln earlier lines are no longer shown; the engine&apos;s whole output is in %1.</source>
        <translation>
            <numerusform>… %Ln более ранняя строка больше не показана; весь вывод ядра — в %1.</numerusform>
            <numerusform>… %Ln более ранние строки больше не показаны; весь вывод ядра — в %1.</numerusform>
            <numerusform>… %Ln более ранних строк больше не показано; весь вывод ядра — в %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>… 1 earlier line is no longer shown.</source>
        <translation>… 1 более ранняя строка больше не показана.</translation>
    </message>
    <message numerus="yes">
        <source>… %Ln earlier lines are no longer shown.</source>
        <translation>
            <numerusform>… %Ln более ранняя строка больше не показана.</numerusform>
            <numerusform>… %Ln более ранние строки больше не показаны.</numerusform>
            <numerusform>… %Ln более ранних строк больше не показано.</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for the clean-up stopped before to finish its last step, at &quot;%1&quot;, before this one begins. Terminate stops the wait.</source>
        <translation>Ожидание, пока остановленная ранее очистка завершит свой последний шаг (&quot;%1&quot;); эта очистка начнётся после него. Кнопка «Прервать» останавливает ожидание.</translation>
    </message>
    <message>
        <source>Waiting for the file system of &quot;%1&quot;, which has not answered for 2 seconds. Terminate stops the clean-up.</source>
        <translation>Ожидание файловой системы &quot;%1&quot;, которая не отвечает уже 2 секунды. Кнопка «Прервать» останавливает очистку.</translation>
    </message>
    <message>
        <source>Waiting for the file system of &quot;%1&quot;, which has not answered for 2 seconds. Terminate stops the wait.</source>
        <translation>Ожидание файловой системы &quot;%1&quot;, которая не отвечает уже 2 секунды. Кнопка «Прервать» останавливает ожидание.</translation>
    </message>
    <message>
        <source>its file system has not answered</source>
        <translation>его файловая система не отвечает</translation>
    </message>
    <message>
        <source>its file system takes it in more slowly than the engine writes it</source>
        <translation>его файловая система принимает вывод медленнее, чем ядро его пишет</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Waiting for the file system was stopped by the user; the assessment was not started.&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Ожидание файловой системы остановлено пользователем; оценка не запущена.&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Objects Filter Dialog</source>
        <translation>Фильтр объектов</translation>
    </message>
    <message>
        <source>Object type</source>
        <translation>Тип объекта</translation>
    </message>
    <message>
        <source>Schema name</source>
        <translation>Имя схемы</translation>
    </message>
    <message>
        <source>Object name</source>
        <translation>Имя объекта</translation>
    </message>
    <message>
        <source>CS</source>
        <translation>Аа</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>С учётом регистра</translation>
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
    <message>
        <source>The engine options file &quot;%1&quot; could not be written:
%2</source>
        <translation>Не удалось записать файл параметров ядра «%1»:
%2</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; cannot be used: %2.
It could not be renamed either; please move it out of the project directory.</source>
        <translation>Файл проекта «%1» непригоден: %2.
Переименовать его тоже не удалось; переместите его из каталога проекта.</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; cannot be used: %2.
It was renamed to &quot;%3&quot; and a new project file will be written.</source>
        <translation>Файл проекта «%1» непригоден: %2.
Он переименован в «%3», будет записан новый файл проекта.</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; could not be written: %2.
Please check that the project directory exists and can be written to.</source>
        <translation>Не удалось записать файл проекта «%1»: %2.
Проверьте, что каталог проекта существует и доступен для записи.</translation>
    </message>
    <message>
        <source>Save settings made after the last assessment process?</source>
        <translation>Сохранить настройки, сделанные после последней оценки?</translation>
    </message>
    <message>
        <source>Save project to another location</source>
        <translation>Сохранить проект в другом месте</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be used: %2.
It could not be renamed either: the wizard starts from its defaults and cannot save its settings until the file is moved away.</source>
        <translation>Файл настроек &quot;%1&quot; нельзя использовать: %2.
Переименовать его тоже не удалось: мастер начинает с настроек по умолчанию и не сможет сохранить настройки, пока файл не будет убран.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be used: %2.
It was renamed to &quot;%3&quot;: the wizard starts from its defaults and writes a new settings file when it saves them.</source>
        <translation>Файл настроек &quot;%1&quot; нельзя использовать: %2.
Он переименован в &quot;%3&quot;: мастер начинает с настроек по умолчанию и запишет новый файл настроек при их сохранении.</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; was not written: %2.
The file that was there is kept as it was.</source>
        <translation>Файл проекта «%1» не записан: %2.
Прежний файл сохранён без изменений.</translation>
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
    <name>OutputLineLimiter</name>
    <message>
        <source>… (1 more character not shown)</source>
        <translation>… (ещё 1 символ не показан)</translation>
    </message>
    <message numerus="yes">
        <source>… (%Ln more characters not shown)</source>
        <translation>
            <numerusform>… (ещё %Ln символ не показан)</numerusform>
            <numerusform>… (ещё %Ln символа не показаны)</numerusform>
            <numerusform>… (ещё %Ln символов не показано)</numerusform>
        </translation>
    </message>
    <message>
        <source>… (1 more character in %1)</source>
        <translation>… (ещё 1 символ в %1)</translation>
    </message>
    <message numerus="yes">
        <source>… (%Ln more characters in %1)</source>
        <translation>
            <numerusform>… (ещё %Ln символ в %1)</numerusform>
            <numerusform>… (ещё %Ln символа в %1)</numerusform>
            <numerusform>… (ещё %Ln символов в %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>… 1 line left out here, as it came faster than it can be shown.</source>
        <translation>… здесь пропущена 1 строка: строки приходили быстрее, чем их можно показать.</translation>
    </message>
    <message numerus="yes">
        <source>… %Ln lines left out here, as they came faster than they can be shown.</source>
        <translation>
            <numerusform>… здесь пропущена %Ln строка: строки приходили быстрее, чем их можно показать.</numerusform>
            <numerusform>… здесь пропущены %Ln строки: строки приходили быстрее, чем их можно показать.</numerusform>
            <numerusform>… здесь пропущено %Ln строк: строки приходили быстрее, чем их можно показать.</numerusform>
        </translation>
    </message>
    <message>
        <source>… 1 line left out here, as it came faster than it can be shown; the engine&apos;s whole output is in %1.</source>
        <translation>… здесь пропущена 1 строка: строки приходили быстрее, чем их можно показать; весь вывод ядра — в %1.</translation>
    </message>
    <message numerus="yes">
        <source>… %Ln lines left out here, as they came faster than they can be shown; the engine&apos;s whole output is in %1.</source>
        <translation>
            <numerusform>… здесь пропущена %Ln строка: строки приходили быстрее, чем их можно показать; весь вывод ядра — в %1.</numerusform>
            <numerusform>… здесь пропущены %Ln строки: строки приходили быстрее, чем их можно показать; весь вывод ядра — в %1.</numerusform>
            <numerusform>… здесь пропущено %Ln строк: строки приходили быстрее, чем их можно показать; весь вывод ядра — в %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectDirectoryLock</name>
    <message>
        <source>The project directory &quot;%1&quot; does not exist.</source>
        <translation>Каталог проекта &quot;%1&quot; не существует.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot; could not be made in the project directory: %2.
Please choose another project directory.</source>
        <translation>Не удалось создать файл блокировки &quot;%1&quot; в каталоге проекта: %2.
Выберите другой каталог проекта.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot; could not be locked: %2.
Please choose another project directory.</source>
        <translation>Не удалось заблокировать файл &quot;%1&quot;: %2.
Выберите другой каталог проекта.</translation>
    </message>
    <message>
        <source>Another Hollisk window uses the project directory &quot;%1&quot;.
Please choose another project directory.</source>
        <translation>Каталог проекта &quot;%1&quot; занят другим окном Hollisk.
Выберите другой каталог проекта.</translation>
    </message>
    <message>
        <source>Another Hollisk window (process %1 on %2) uses the project directory &quot;%3&quot;.
Please choose another project directory.</source>
        <translation>Каталог проекта &quot;%3&quot; занят другим окном Hollisk (процесс %1 на %2).
Выберите другой каталог проекта.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot; keeps changing.
Please choose another project directory.</source>
        <translation>Файл блокировки &quot;%1&quot; всё время меняется.
Выберите другой каталог проекта.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>он больше %1 МБ</translation>
    </message>
    <message>
        <source>its elements are nested deeper than %1 levels (line %2)</source>
        <translation>вложенность его элементов глубже %1 уровней (строка %2)</translation>
    </message>
    <message>
        <source>its root element is &quot;%1&quot;, not &quot;DatabaseInfo&quot;</source>
        <translation>его корневой элемент — «%1», а не «DatabaseInfo»</translation>
    </message>
    <message>
        <source>it holds no XML element</source>
        <translation>в нём нет ни одного элемента XML</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written.</source>
        <translation>Не удалось записать файл настроек «%1».</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is not in a readable format.</source>
        <translation>Файл настроек «%1» имеет нечитаемый формат.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>файл не открыт</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>The %1 has %2 characters; at most %3 are accepted. Please enter a shorter %1.</source>
        <translation>Длина значения «%1» — %2 симв., допускается не более %3. Введите более короткое значение «%1».</translation>
    </message>
    <message>
        <source>data source name</source>
        <translation>имя источника данных</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>имя пользователя</translation>
    </message>
    <message>
        <source>password</source>
        <translation>пароль</translation>
    </message>
    <message>
        <source>The %1 holds a semicolon (;), which the ODBC driver &quot;%2&quot; reads as the start of another connection keyword. Please enter a %1 without a semicolon.</source>
        <translation>Значение «%1» содержит точку с запятой (;), которую драйвер ODBC «%2» читает как начало другого ключевого слова строки подключения. Введите значение «%1» без точки с запятой.</translation>
    </message>
    <message>
        <source>The file data source &quot;%1&quot; does not exist.</source>
        <translation>Файловый источник данных «%1» не существует.</translation>
    </message>
    <message>
        <source>The file data source &quot;%1&quot; cannot be read: %2</source>
        <translation>Не удаётся прочитать файловый источник данных «%1»: %2</translation>
    </message>
    <message>
        <source>The file data source &quot;%1&quot; names no ODBC driver (no &quot;Driver&quot; entry in its [ODBC] section).</source>
        <translation>В файловом источнике данных «%1» не указан драйвер ODBC (в его разделе [ODBC] нет записи «Driver»).</translation>
    </message>
    <message>
        <source>DSN Creation Error Dialog</source>
        <translation>Ошибка создания DSN</translation>
    </message>
    <message>
        <source>&lt;b&gt;New DSN wasn&apos;t created!&lt;/b&gt;&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Новый DSN не создан!&lt;/b&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The log file &quot;%1&quot; could not be written: %2.
Reading the source database goes on without it.</source>
        <translation>Не удалось записать файл журнала «%1»: %2.
Чтение исходной базы данных продолжится без журнала.</translation>
    </message>
    <message>
        <source>The connection string of the data source has %1 characters; at most %2 are accepted. Please shorten the entries of the data source.</source>
        <translation>Строка подключения источника данных содержит %1 симв., допускается не более %2. Сократите значения в описании источника данных.</translation>
    </message>
    <message>
        <source>The ODBC driver gave no reason.</source>
        <translation>Драйвер ODBC не сообщил причину.</translation>
    </message>
    <message>
        <source>The ODBC driver manager could not allocate a connection.</source>
        <translation>Диспетчеру драйверов ODBC не удалось выделить подключение.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>&lt;b&gt;Connection error!&lt;/b&gt;&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Ошибка подключения!&lt;/b&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>&lt;a&gt;&lt;b&gt;Query:&lt;/b&gt; %1 Object List failed.&lt;/a&gt;&lt;br /&gt;&lt;br /&gt;</source>
        <translation>&lt;a&gt;&lt;b&gt;Запрос:&lt;/b&gt; не удалось получить список объектов %1.&lt;/a&gt;&lt;br /&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>&lt;a&gt;&lt;b&gt;Error: </source>
        <translation>&lt;a&gt;&lt;b&gt;Ошибка: </translation>
    </message>
    <message>
        <source>&lt;a&gt;&lt;b&gt;Cause:&lt;/b&gt;&lt;/a&gt;&lt;br /&gt;&lt;a&gt;&amp;nbsp;Your Oracle user &lt;b&gt;%1&lt;/b&gt; does not have access (privileges) to %2 Oracle system table(s).&lt;/a&gt;&lt;br /&gt;&lt;br /&gt;</source>
        <translation>&lt;a&gt;&lt;b&gt;Причина:&lt;/b&gt;&lt;/a&gt;&lt;br /&gt;&lt;a&gt;&amp;nbsp;У пользователя Oracle &lt;b&gt;%1&lt;/b&gt; нет доступа (привилегий) к системным таблицам Oracle (%2).&lt;/a&gt;&lt;br /&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>&lt;a&gt;&lt;b&gt;Resolution:&lt;/b&gt;&lt;/a&gt;&lt;br /&gt;&lt;a&gt;&amp;nbsp;- Grant privileges to &lt;b&gt;%1&lt;/b&gt; to access the &lt;b&gt;%2&lt;/b&gt; table(s).&lt;/a&gt;&lt;br /&gt;</source>
        <translation>&lt;a&gt;&lt;b&gt;Решение:&lt;/b&gt;&lt;/a&gt;&lt;br /&gt;&lt;a&gt;&amp;nbsp;- Предоставьте пользователю &lt;b&gt;%1&lt;/b&gt; привилегии на доступ к таблицам &lt;b&gt;%2&lt;/b&gt;.&lt;/a&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>&lt;a&gt;&amp;nbsp;- Use a User with admin privileges and access to Oracle system tables.&lt;/a&gt;&lt;br /&gt;</source>
        <translation>&lt;a&gt;&amp;nbsp;- Используйте пользователя с правами администратора и доступом к системным таблицам Oracle.&lt;/a&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>&lt;a&gt;&amp;nbsp;- If after granting the required privileges to a User you get the same error, please send a &quot;dbinfo.log&quot; to your Yvoran Business Manager or to &lt;a href=&apos;mailto:%2&apos;&gt;%2&lt;/a&gt;. You can find this file &lt;a href=&apos;file:///%1&apos;&gt;here&lt;/a&gt;.&lt;/a&gt;&lt;br /&gt;&lt;br /&gt;</source>
        <translation>&lt;a&gt;&amp;nbsp;- Если после предоставления пользователю нужных привилегий ошибка повторяется, отправьте файл «dbinfo.log» своему менеджеру Yvoran или по адресу &lt;a href=&apos;mailto:%2&apos;&gt;%2&lt;/a&gt;. Этот файл находится &lt;a href=&apos;file:///%1&apos;&gt;здесь&lt;/a&gt;.&lt;/a&gt;&lt;br /&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>&lt;a&gt;If there is no possibility to grant the required privileges to a User to access the specified Oracle system table, you can continue assessment process, but this object type will not be chosen for assessment.&lt;/a&gt;&lt;br /&gt;</source>
        <translation>&lt;a&gt;Если предоставить пользователю привилегии на доступ к указанной системной таблице Oracle невозможно, оценку можно продолжить, но объекты этого типа не будут выбраны для оценки.&lt;/a&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The data source &quot;%1&quot; names no database, so there are no objects to list.

Name the database to assess with the &quot;Database&quot; keyword of the data source (for example Database=sales in its entry in odbc.ini, or in the .dsn file), then press Next again.</source>
        <translation>В источнике данных «%1» не указана база данных, поэтому список объектов пуст.

Укажите базу данных для оценки ключевым словом «Database» в описании источника данных (например, Database=sales в его записи в odbc.ini или в файле .dsn), затем снова нажмите «Далее».</translation>
    </message>
    <message>
        <source>The ODBC driver stopped the list without giving a reason.</source>
        <translation>Драйвер ODBC прервал получение списка, не сообщив причину.</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>Выберите</translation>
    </message>
    <message>
        <source>The secret service did not answer.</source>
        <translation>Служба хранения секретов не ответила.</translation>
    </message>
    <message>
        <source>The KDE wallet did not answer.</source>
        <translation>Бумажник KDE не ответил.</translation>
    </message>
    <message>
        <source>The keyring was not created or unlocked, for example because its request was cancelled.</source>
        <translation>Связка ключей не была создана или разблокирована, например потому, что её запрос был отменён.</translation>
    </message>
    <message>
        <source>No desktop session bus is running.</source>
        <translation>Сеансовая шина рабочего стола не запущена.</translation>
    </message>
    <message>
        <source>No project directory is set for the engine INI file.</source>
        <translation>Для INI-файла ядра не задан каталог проекта.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не удалось записать «%1»: %2</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %1, column %2: %3)</source>
        <translation>это неправильно сформированный XML (строка %1, столбец %2: %3)</translation>
    </message>
    <message>
        <source>No secret service is running on the desktop session bus.</source>
        <translation>На сеансовой шине рабочего стола не запущена служба хранения секретов.</translation>
    </message>
    <message>
        <source>The secret store could not remove the saved password.</source>
        <translation>Хранилище секретов не смогло удалить сохранённый пароль.</translation>
    </message>
    <message>
        <source>Access to the secret store was refused.</source>
        <translation>В доступе к хранилищу секретов отказано.</translation>
    </message>
    <message>
        <source>The secret store denied access; it may be locked.</source>
        <translation>Хранилище секретов отказало в доступе; возможно, оно заблокировано.</translation>
    </message>
    <message>
        <source>No secret store is available on this desktop.</source>
        <translation>На этом рабочем столе нет хранилища секретов.</translation>
    </message>
    <message>
        <source>The secret store does not support this.</source>
        <translation>Хранилище секретов этого не поддерживает.</translation>
    </message>
    <message>
        <source>The desktop session bus cannot be reached.</source>
        <translation>Не удаётся подключиться к сеансовой шине рабочего стола.</translation>
    </message>
    <message>
        <source>The secret store could not read the saved password.</source>
        <translation>Хранилище секретов не смогло прочитать сохранённый пароль.</translation>
    </message>
    <message>
        <source>The secret store could not save the password.</source>
        <translation>Хранилище секретов не смогло сохранить пароль.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>его нельзя прочитать (%1)</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>его нельзя прочитать</translation>
    </message>
    <message>
        <source>it is not in the INI format</source>
        <translation>он не в формате INI</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be used: %2.
It was left as it is, and the settings were not saved.</source>
        <translation>Файл настроек &quot;%1&quot; нельзя использовать: %2.
Он оставлен как есть, настройки не сохранены.</translation>
    </message>
    <message>
        <source>it is a FIFO that no program reads</source>
        <translation>это FIFO, которое не читает ни одна программа</translation>
    </message>
    <message>
        <source>The connection to the data source &quot;%1&quot; was lost while its objects were read. The object lists are incomplete, so none of them is used.
%2</source>
        <translation>Соединение с источником данных «%1» прервалось во время чтения его объектов. Списки объектов неполны, поэтому ни один из них не используется.
%2</translation>
    </message>
    <message>
        <source>The SQLite data source &quot;%1&quot; names no database file (its &quot;Database&quot; entry is missing or empty), so there is no database to read.</source>
        <translation>В источнике данных SQLite «%1» не указан файл базы данных (запись «Database» отсутствует или пуста), поэтому читать нечего.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; of the data source &quot;%2&quot; does not exist.
Please correct the &quot;Database&quot; entry of the data source, or put the file back.</source>
        <translation>Файл базы данных «%1» источника данных «%2» не существует.
Исправьте запись «Database» источника данных или верните файл на место.</translation>
    </message>
    <message>
        <source>(%1 objects in all; dbinfo.log lists every one)</source>
        <translation>(всего объектов: %1; все они перечислены в dbinfo.log)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; of the data source &quot;%2&quot; could not be read.
%3</source>
        <translation>Файл «%1» источника данных «%2» не удалось прочитать.
%3</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; of the data source &quot;%2&quot; cannot be reached: %3.</source>
        <translation>Файл базы данных «%1» источника данных «%2» недоступен: %3.</translation>
    </message>
    <message>
        <source>The &quot;Database&quot; entry of the data source &quot;%2&quot; names the folder &quot;%1&quot;, not a database file.
Please enter the path of the database file itself.</source>
        <translation>Запись «Database» источника данных «%2» указывает на папку «%1», а не на файл базы данных.
Укажите путь к самому файлу базы данных.</translation>
    </message>
    <message>
        <source>You have no right to read the database file &quot;%1&quot; of the data source &quot;%2&quot; (%3).
Please ask the owner of the file for the right to read it, or use a copy that you may read.</source>
        <translation>У вас нет права читать файл базы данных «%1» источника данных «%2» (%3).
Попросите владельца файла дать вам право на чтение или используйте копию, которую вам можно читать.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; of the data source &quot;%2&quot; cannot be opened: %3.</source>
        <translation>Файл базы данных «%1» источника данных «%2» не открывается: %3.</translation>
    </message>
    <message>
        <source>The path of the database file &quot;%1&quot; of the data source &quot;%2&quot; holds a semicolon (;), where the SQLite ODBC driver ends the path.
Please move or rename the file to a path without a semicolon.</source>
        <translation>Путь к файлу базы данных «%1» источника данных «%2» содержит точку с запятой (;), на которой драйвер ODBC для SQLite обрывает путь.
Переместите или переименуйте файл так, чтобы в пути не было точки с запятой.</translation>
    </message>
    <message>
        <source>The libpq options (&quot;pqopt&quot;) of the data source &quot;%1&quot; are written as a connection URI, which libpq reads as a whole: the client encoding Hollisk must add to them cannot follow it.
Please write the &quot;pqopt&quot; entry of the data source as name=value options.</source>
        <translation>Параметры libpq («pqopt») источника данных «%1» записаны как URI подключения, который libpq читает целиком: кодировку клиента, которую Hollisk должен к ним добавить, нельзя поставить после него.
Запишите значение «pqopt» источника данных в виде параметров имя=значение.</translation>
    </message>
    <message>
        <source>The libpq options (&quot;pqopt&quot;) of the data source &quot;%1&quot; hold &quot;%2&quot; with no &quot;=&quot; after it, so libpq cannot read them.
Please write each option of the &quot;pqopt&quot; entry of the data source as name=value.</source>
        <translation>В параметрах libpq («pqopt») источника данных «%1» после «%2» нет знака «=», поэтому libpq не может их прочитать.
Запишите каждый параметр в значении «pqopt» источника данных в виде имя=значение.</translation>
    </message>
    <message>
        <source>In the libpq options (&quot;pqopt&quot;) of the data source &quot;%1&quot;, the value of &quot;%2&quot; opens a quote (&apos;) that is never closed, so libpq cannot read them, and the client encoding Hollisk adds after them would become part of that value.
Please close the quote in the &quot;pqopt&quot; entry of the data source, or write a quote inside a value as \&apos;.</source>
        <translation>В параметрах libpq («pqopt») источника данных «%1» значение «%2» открывает кавычку (&apos;), которая нигде не закрыта, поэтому libpq не может их прочитать, а кодировка клиента, которую Hollisk добавляет после них, стала бы частью этого значения.
Закройте кавычку в значении «pqopt» источника данных или запишите кавычку внутри значения как \&apos;.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; of the data source &quot;%2&quot; is in use by another program, which holds it locked while it changes the database. The file itself is not harmed.
Please try again when that program has finished its work, or close it.</source>
        <translation>Файл базы данных «%1» источника данных «%2» занят другой программой: она заблокировала его, пока изменяет базу данных. Сам файл не повреждён.
Повторите попытку, когда эта программа закончит работу, или закройте её.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; of the data source &quot;%2&quot; is not a readable SQLite database: it is damaged, or it is not a database.</source>
        <translation>Файл «%1» источника данных «%2» не читается как база данных SQLite: он повреждён или вовсе не является базой данных.</translation>
    </message>
    <message>
        <source>SQLite could not read the database file &quot;%1&quot; of the data source &quot;%2&quot; (SQLite result code %3).</source>
        <translation>SQLite не удалось прочитать файл базы данных «%1» источника данных «%2» (код результата SQLite %3).</translation>
    </message>
    <message>
        <source>SQLite must read the file &quot;%1&quot;, which it keeps beside the database file &quot;%2&quot; of the data source &quot;%3&quot;, and it cannot: %4.
Please ask the owner of that file for the right to read it.</source>
        <translation>SQLite должна прочитать файл «%1», который она хранит рядом с файлом базы данных «%2» источника данных «%3», но не может: %4.
Попросите владельца этого файла дать вам право на чтение.</translation>
    </message>
    <message>
        <source>The database is in WAL mode: to read it, SQLite must create its companion files (&quot;-wal&quot;, &quot;-shm&quot;) beside it.</source>
        <translation>База данных работает в режиме WAL: чтобы прочитать её, SQLite должна создать рядом с ней свои служебные файлы («-wal», «-shm»).</translation>
    </message>
    <message>
        <source>To open this database, SQLite must write beside it.</source>
        <translation>Чтобы открыть эту базу данных, SQLite должна записывать рядом с ней.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; of the data source &quot;%2&quot; lies on a read-only file system. %3
Please copy the file to a place where you may write, and name the copy in the data source.</source>
        <translation>Файл базы данных «%1» источника данных «%2» находится в файловой системе, доступной только для чтения. %3
Скопируйте файл туда, где вам можно записывать, и укажите копию в источнике данных.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; of the data source &quot;%2&quot; lies in the folder &quot;%3&quot;, where you may not create files (%4). %5
Please copy the file to a place where you may write, and name the copy in the data source, or ask for the right to write in that folder.</source>
        <translation>Файл базы данных «%1» источника данных «%2» находится в папке «%3», где вам нельзя создавать файлы (%4). %5
Скопируйте файл туда, где вам можно записывать, и укажите копию в источнике данных, или попросите право на запись в эту папку.</translation>
    </message>
    <message>
        <source>The database stores these names as bytes that its server cannot convert to UTF-8, so no setting of the data source or of its driver changes them. Rename the objects in the database to assess them.</source>
        <translation>База данных хранит эти имена как байты, которые её сервер не может преобразовать в UTF-8, поэтому никакая настройка источника данных или его драйвера их не изменит. Чтобы оценить эти объекты, переименуйте их в базе данных.</translation>
    </message>
    <message>
        <source>The SQLite file holds these names as bytes that are not UTF-8 text, and SQLite hands names over as they were written, so no setting changes them. Rename the objects in the file to assess them.</source>
        <translation>Файл SQLite хранит эти имена как байты, которые не являются текстом в кодировке UTF-8, а SQLite передаёт имена такими, какими они были записаны, поэтому никакая настройка их не изменит. Чтобы оценить эти объекты, переименуйте их в файле.</translation>
    </message>
    <message>
        <source>Check the character set settings of the data source and of its driver.</source>
        <translation>Проверьте настройки набора символов источника данных и его драйвера.</translation>
    </message>
    <message>
        <source>The ODBC driver of the data source &quot;%1&quot; handed over names that are not UTF-8 text. Every character that could not be read is kept as &quot;%2&quot;, so these names may differ from those in the database.</source>
        <translation>Драйвер ODBC источника данных «%1» передал имена, которые не являются текстом в кодировке UTF-8. Каждый символ, который не удалось прочитать, сохранён как «%2», поэтому эти имена могут отличаться от имён в базе данных.</translation>
    </message>
    <message>
        <source>These objects of the data source &quot;%1&quot; are left out of the lists and of the project, because their names cannot be passed on exactly (a backslash in a name is shown as \\):</source>
        <translation>Эти объекты источника данных «%1» исключены из списков и из проекта, потому что их имена нельзя передать дальше в точности (обратная косая черта в имени показана как \\):</translation>
    </message>
    <message>
        <source>A name shown with \xHH is not UTF-8 text: each \xHH is a byte that is not part of a UTF-8 character.</source>
        <translation>Имя, показанное с \xHH, не является текстом в кодировке UTF-8: каждое \xHH — байт, не входящий ни в один символ UTF-8.</translation>
    </message>
    <message>
        <source>A name shown with \uHHHH holds that character (a control character, U+FFFE or U+FFFF): it is valid text, but the project file cannot carry it, so the engine could not be given the name. Rename the objects in the database to assess them.</source>
        <translation>Имя, показанное с \uHHHH, содержит этот символ (управляющий символ, U+FFFE или U+FFFF): это допустимый текст, но файл проекта не может его хранить, поэтому передать такое имя движку нельзя. Чтобы оценить эти объекты, переименуйте их в базе данных.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written: %2.</source>
        <translation>Не удалось записать файл настроек «%1»: %2.</translation>
    </message>
    <message>
        <source>Each \xHH in a name is a byte of 0x80 or above as the database stores it; such bytes are of no known character set, so none of them is shown as a letter.</source>
        <translation>Каждое \xHH в имени — байт со значением 0x80 или больше в том виде, в каком его хранит база данных; такие байты не относятся ни к какой известной кодировке, поэтому ни один из них не показан как буква.</translation>
    </message>
    <message>
        <source>The catalogue query of %1 gives 1 column; the list reads %2.</source>
        <translation>Запрос к каталогу для «%1» возвращает 1 столбец, а для списка нужно столбцов: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The catalogue query of %1 gives %Ln columns; the list reads %2.</source>
        <translation>
            <numerusform>Запрос к каталогу для «%1» возвращает %Ln столбец, а для списка нужно столбцов: %2.</numerusform>
            <numerusform>Запрос к каталогу для «%1» возвращает %Ln столбца, а для списка нужно столбцов: %2.</numerusform>
            <numerusform>Запрос к каталогу для «%1» возвращает %Ln столбцов, а для списка нужно столбцов: %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportPage</name>
    <message>
        <source>&lt;b&gt;Completing Page&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Here you can access the generated migration assessment report files.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;They contain general report and info about statements and data types.</source>
        <translation>&lt;b&gt;Завершение&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Здесь доступны созданные файлы отчёта об оценке миграции.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Они содержат общий отчёт и сведения об операторах и типах данных.</translation>
    </message>
    <message>
        <source>Open report file...</source>
        <translation>Открыть файл отчёта...</translation>
    </message>
    <message>
        <source>Show in folder...</source>
        <translation>Показать в папке...</translation>
    </message>
    <message>
        <source>Here is the migration assessment summary information. Please follow the link</source>
        <translation>Это сводные сведения об оценке миграции. Перейдите по ссылке</translation>
    </message>
    <message>
        <source> to see the contents of report files. </source>
        <translation>, чтобы просмотреть содержимое файлов отчёта. </translation>
    </message>
    <message>
        <source>The assessment process was terminated by the user.</source>
        <translation>Процесс оценки прерван пользователем.</translation>
    </message>
    <message>
        <source>The assessment process did not complete.</source>
        <translation>Процесс оценки не завершился.</translation>
    </message>
    <message>
        <source>No report file was written (%1 does not exist).</source>
        <translation>Файл отчёта не записан (%1 не существует).</translation>
    </message>
    <message>
        <source>Not generated</source>
        <translation>Не создан</translation>
    </message>
    <message>
        <source>A report was not generated as process was terminated by the user.</source>
        <translation>Отчёт не создан, так как процесс прерван пользователем.</translation>
    </message>
    <message>
        <source>Please re-run the assessment process and wait for it to complete.</source>
        <translation>Запустите оценку заново и дождитесь её завершения.</translation>
    </message>
    <message>
        <source>A report was not generated due to some reasons.&lt;br&gt;Please re-run the assessment process and wait for it to complete.&lt;br&gt;If the issue appears please contact </source>
        <translation>Отчёт не создан по ряду причин.&lt;br&gt;Запустите оценку заново и дождитесь её завершения.&lt;br&gt;Если проблема повторится, обратитесь по адресу </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>No application to show &quot;%1&quot; could be started on this desktop.
Please open it with a web browser or a file manager.</source>
        <translation>В этом рабочем окружении не удалось запустить приложение для просмотра «%1».
Откройте его в веб-браузере или файловом менеджере.</translation>
    </message>
    <message>
        <source>%1 is not shown: it is not the report of a run that completed.</source>
        <translation>%1 не показан: это не отчёт завершившегося запуска.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a report file.
The run wrote no report there.</source>
        <translation>&quot;%1&quot; — это папка, а не файл отчёта.
Запуск не записал туда отчёт.</translation>
    </message>
    <message>
        <source>The assessment process ended without writing its report: %1 does not exist.</source>
        <translation>Процесс оценки завершился, не записав отчёт: %1 не существует.</translation>
    </message>
    <message>
        <source>The assessment process ended without writing its report: %1 is an earlier run&apos;s, which this run left unchanged.</source>
        <translation>Процесс оценки завершился, не записав отчёт: %1 остался от прежнего запуска, этот запуск его не изменил.</translation>
    </message>
    <message>
        <source>The assessment process ended, but its report %1 is empty.</source>
        <translation>Процесс оценки завершился, но его отчёт %1 пуст.</translation>
    </message>
    <message>
        <source>The assessment process ended, but its report %1 is incomplete: it stops before the closing &lt;/html&gt; tag.</source>
        <translation>Процесс оценки завершился, но его отчёт %1 неполон: он обрывается до закрывающего тега &lt;/html&gt;.</translation>
    </message>
    <message>
        <source>The assessment process ended, but its report %1 could not be read: %2</source>
        <translation>Процесс оценки завершился, но его отчёт %1 не удалось прочитать: %2</translation>
    </message>
    <message>
        <source>Not looked at yet</source>
        <translation>Ещё не проверен</translation>
    </message>
    <message>
        <source>%1 could not be looked at: the file system of &quot;%2&quot; has not answered.</source>
        <translation>Не удалось проверить %1: файловая система &quot;%2&quot; не отвечает.</translation>
    </message>
    <message>
        <source>The assessment process ended, but its report %1 could not be looked at: the file system of &quot;%2&quot; has not answered.</source>
        <translation>Процесс оценки завершился, но его отчёт %1 не удалось проверить: файловая система &quot;%2&quot; не отвечает.</translation>
    </message>
    <message>
        <source>The assessment process ended; its report %1 is being looked at ...</source>
        <translation>Процесс оценки завершился; его отчёт %1 проверяется ...</translation>
    </message>
    <message>
        <source>%1 is being looked at ...</source>
        <translation>%1 проверяется ...</translation>
    </message>
    <message>
        <source>%1 could not be looked at: %2</source>
        <translation>Не удалось проверить %1: %2</translation>
    </message>
</context>
<context>
    <name>SavedPasswords</name>
    <message>
        <source>Waiting for the desktop&apos;s secret store to save the passwords.
The desktop may be asking for your keyring&apos;s password in a window of its own.</source>
        <translation>Ожидание хранилища секретов рабочего стола, чтобы сохранить пароли.
Возможно, рабочий стол запрашивает пароль вашей связки ключей в отдельном окне.</translation>
    </message>
    <message>
        <source>If you close now, the secret store may still save the new passwords later.</source>
        <translation>Если закрыть сейчас, хранилище секретов может всё же сохранить новые пароли позже.</translation>
    </message>
    <message>
        <source>If you close now, a password saved earlier may stay in the secret store.</source>
        <translation>Если закрыть сейчас, ранее сохранённый пароль может остаться в хранилище секретов.</translation>
    </message>
    <message>
        <source>Close without waiting</source>
        <translation>Закрыть, не дожидаясь</translation>
    </message>
    <message>
        <source>A password saved earlier could not be removed: it is still in the secret store, whose keyring was locked.</source>
        <translation>Не удалось удалить ранее сохранённый пароль: он по-прежнему в хранилище секретов, связка ключей которого была заблокирована.</translation>
    </message>
    <message>
        <source>A password saved earlier could not be removed: it is still in the secret store.</source>
        <translation>Не удалось удалить ранее сохранённый пароль: он по-прежнему в хранилище секретов.</translation>
    </message>
    <message>
        <source>A password saved earlier may still be in the secret store: the store did not confirm its removal.</source>
        <translation>Ранее сохранённый пароль, возможно, всё ещё в хранилище секретов: хранилище не подтвердило его удаление.</translation>
    </message>
    <message>
        <source>That a password could not be saved is not told again.</source>
        <translation>О том, что пароль не удалось сохранить, больше не сообщается.</translation>
    </message>
    <message>
        <source>This notice is not shown again.</source>
        <translation>Это уведомление больше не будет показано.</translation>
    </message>
    <message>
        <source>No secret store is available on this desktop, so the passwords you typed are not saved.
Enter them again at the next start.</source>
        <translation>В этом рабочем окружении нет хранилища секретов, поэтому введённые вами пароли не сохранены.
При следующем запуске введите их снова.</translation>
    </message>
    <message>
        <source>A password that an earlier version saved in the settings file stays there until a secret store can take it.</source>
        <translation>Пароль, сохранённый прежней версией в файле настроек, остаётся там, пока его не сможет принять хранилище секретов.</translation>
    </message>
    <message>
        <source>A password could not be saved in the secret store.</source>
        <translation>Не удалось сохранить пароль в хранилище секретов.</translation>
    </message>
</context>
<context>
    <name>SourceAdvancedDialog</name>
    <message>
        <source>Browse Logical Files Path</source>
        <translation>Путь к логическим файлам</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Каталог:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Выберите каталог</translation>
    </message>
</context>
<context>
    <name>SourceDbPage</name>
    <message>
        <source>&lt;b&gt;Choose a Source Database&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Specify a source database for the assessment process.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;You may choose one of the following ODBC data sources.</source>
        <translation>&lt;b&gt;Выбор исходной базы данных&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Укажите исходную базу данных для оценки.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Можно выбрать один из следующих источников данных ODBC.</translation>
    </message>
    <message>
        <source>Select or create an ODBC data source:</source>
        <translation>Выберите или создайте источник данных ODBC:</translation>
    </message>
    <message>
        <source>This is a %1-bit version of %2 working only with %1-bit ODBC drivers. Please use a %3-bit version of %2 to work with %3-bit ODBC drivers.</source>
        <translation>Это %1-разрядная версия %2, она работает только с %1-разрядными драйверами ODBC. Для работы с %3-разрядными драйверами ODBC используйте %3-разрядную версию %2.</translation>
    </message>
    <message>
        <source>User/System DSN:</source>
        <translation>Пользовательский/системный DSN:</translation>
    </message>
    <message>
        <source>user/system DSN</source>
        <translation>пользовательский или системный DSN</translation>
    </message>
    <message>
        <source>source DSN or ODBC name</source>
        <translation>DSN или имя ODBC источника</translation>
    </message>
    <message>
        <source>ODBC driver:</source>
        <translation>Драйвер ODBC:</translation>
    </message>
    <message>
        <source>Firebird dialect:</source>
        <translation>Диалект Firebird:</translation>
    </message>
    <message>
        <source>File DSN:</source>
        <translation>Файловый DSN:</translation>
    </message>
    <message>
        <source>file DSN</source>
        <translation>файловый DSN</translation>
    </message>
    <message>
        <source>source file DSN</source>
        <translation>файловый DSN источника</translation>
    </message>
    <message>
        <source>choose source file DSN</source>
        <translation>выбрать файловый DSN источника</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>source user name</source>
        <translation>имя пользователя источника</translation>
    </message>
    <message>
        <source>User password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>source user password</source>
        <translation>пароль пользователя источника</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Сохранить пароль</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Дополнительно...</translation>
    </message>
    <message>
        <source>get DSN file</source>
        <translation>Выбор файла DSN</translation>
    </message>
    <message>
        <source>DSN file (*.dsn);;All Files (*)</source>
        <translation>Файлы DSN (*.dsn);;Все файлы (*)</translation>
    </message>
    <message>
        <source>DSN Notice</source>
        <translation>Замечание о DSN</translation>
    </message>
    <message>
        <source>Specified ODBC name contain forbidden character - &quot;%1&quot; 
Please remove &quot;%1&quot; character from ODBC name</source>
        <translation>Указанное имя ODBC содержит недопустимый символ «%1» 
Удалите символ «%1» из имени ODBC</translation>
    </message>
    <message>
        <source>Connection Dialog</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Retrieving connection options...</source>
        <translation>Получение параметров подключения...</translation>
    </message>
    <message>
        <source>Checking previous connection...</source>
        <translation>Проверка предыдущего подключения...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Getting database info...</source>
        <translation>Получение сведений о базе данных...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Отключение...</translation>
    </message>
    <message>
        <source>Getting database objects...</source>
        <translation>Получение объектов базы данных...</translation>
    </message>
    <message>
        <source>Building object trees...</source>
        <translation>Построение деревьев объектов...</translation>
    </message>
</context>
<context>
    <name>SourceOracleAdvancedDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Source Options</source>
        <translation>Параметры источника</translation>
    </message>
    <message>
        <source>Oracle System View:</source>
        <translation>Системные представления Oracle:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>&lt;b&gt;Review the Selections&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;You&apos;ve successfully specified options required to start assessment.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Please review your selections and correct them if it&apos;s needed.</source>
        <translation>&lt;b&gt;Проверка выбора&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Все параметры, нужные для начала оценки, заданы.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Проверьте свой выбор и при необходимости исправьте его.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Summary&lt;/b&gt;</source>
        <translation>&lt;b&gt;Сводка&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Source database:</source>
        <translation>Исходная база данных:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Target database type:</source>
        <translation>Тип целевой СУБД:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Selected objects info:</source>
        <translation>Выбранные объекты:</translation>
    </message>
    <message>
        <source>Data size:</source>
        <translation>Объём данных:</translation>
    </message>
    <message>
        <source>Command Line:</source>
        <translation>Командная строка:</translation>
    </message>
    <message>
        <source>Copy command line to clipboard</source>
        <translation>Копировать командную строку в буфер обмена</translation>
    </message>
    <message>
        <source>Save summary info to file...</source>
        <translation>Сохранить сводку в файл...</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранение файла</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>Текстовые файлы (*.txt);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Could not write the file %1: %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
    <message>
        <source>Run Import locally</source>
        <translation>Выполнять импорт локально</translation>
    </message>
    <message>
        <source>Could not open the file %1 for writing: %2</source>
        <translation>Не удалось открыть файл %1 для записи: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Review the Selections&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;The files the assessment needs could not be written.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Please correct the cause shown below, then press Execute to write them again.</source>
        <translation>&lt;b&gt;Проверка выбора&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Не удалось записать файлы, нужные для оценки.&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Устраните причину, указанную ниже, и нажмите «Выполнить», чтобы записать их снова.</translation>
    </message>
</context>
<context>
    <name>TargetDbPage</name>
    <message>
        <source>&lt;b&gt;Choose a Target Database&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Specify a target database for the assessment process.&lt;br&gt;</source>
        <translation>&lt;b&gt;Выбор целевой базы данных&lt;/b&gt;&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;Укажите целевую СУБД для оценки.&lt;br&gt;</translation>
    </message>
    <message>
        <source>target technologies</source>
        <translation>целевые платформы</translation>
    </message>
    <message>
        <source>target DBMS</source>
        <translation>целевая СУБД</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Платформа:</translation>
    </message>
    <message>
        <source>Target DBMS:</source>
        <translation>СУБД:</translation>
    </message>
    <message>
        <source>target DBMS subtype</source>
        <translation>разновидность целевой СУБД</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Продукт:</translation>
    </message>
    <message>
        <source>DBMS version</source>
        <translation>версия СУБД</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>server name</source>
        <translation>имя сервера</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>host name</source>
        <translation>имя узла</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Узел:</translation>
    </message>
    <message>
        <source>port number</source>
        <translation>номер порта</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>database name</source>
        <translation>имя базы данных</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>База данных:</translation>
    </message>
    <message>
        <source>service name</source>
        <translation>имя службы</translation>
    </message>
    <message>
        <source>Service:</source>
        <translation>Служба:</translation>
    </message>
    <message>
        <source>target user name</source>
        <translation>имя пользователя целевой СУБД</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>target password</source>
        <translation>пароль для целевой СУБД</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Trusted Connection</source>
        <translation>Доверенное подключение</translation>
    </message>
    <message>
        <source>Generate import scripts</source>
        <translation>Создать сценарии импорта</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Дополнительно...</translation>
    </message>
    <message>
        <source>ODBC alias:</source>
        <translation>Псевдоним ODBC:</translation>
    </message>
    <message>
        <source>Use Windows authentication</source>
        <translation>Использовать проверку подлинности Windows</translation>
    </message>
    <message>
        <source>Please specify target direction</source>
        <translation>Укажите направление миграции: целевую платформу и СУБД</translation>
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
    <message>
        <source>Please choose a project directory.</source>
        <translation>Выберите каталог проекта.</translation>
    </message>
</context>
<context>
    <name>XmlObjectWriter</name>
    <message>
        <source>the XML writer could not write the whole document</source>
        <translation>модулю записи XML не удалось записать документ целиком</translation>
    </message>
    <message>
        <source>the document could not be handed on to be written</source>
        <translation>документ не удалось передать на запись</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) holds a character that the project file cannot carry (shown as \uHHHH)</source>
        <translation>«%1» (%2) содержит символ, который файл проекта не может хранить (показан как \uHHHH)</translation>
    </message>
</context>
<context>
    <name>YvQtInterlayers::EventSystem::EventHandlerQObject</name>
    <message>
        <source>The event system was already started.</source>
        <translation>Система событий уже запущена.</translation>
    </message>
</context>
<context>
    <name>YvQtInterlayers::ToolExecution::DunmereAssessmentMode</name>
    <message>
        <source>No project directory is chosen, so the project file and the engine INI file were not written.</source>
        <translation>Каталог проекта не выбран, поэтому файл проекта и INI-файл ядра не записаны.</translation>
    </message>
    <message>
        <source>The project file %1 cannot be used and was left as it is.</source>
        <translation>Файл проекта %1 непригоден и оставлен без изменений.</translation>
    </message>
    <message>
        <source>The project file %1 could not be written: %2</source>
        <translation>Не удалось записать файл проекта %1: %2</translation>
    </message>
    <message>
        <source>The engine INI file could not be written in the project directory %1.</source>
        <translation>Не удалось записать INI-файл ядра в каталог проекта %1.</translation>
    </message>
</context>
<context>
    <name>YvQtInterlayers::ToolExecution::DunmereExecution</name>
    <message>
        <source>The engine run has no wizard to read the choices from.</source>
        <translation>У запуска ядра нет мастера, из которого можно прочитать выбранные параметры.</translation>
    </message>
</context>
<context>
    <name>YvQtTasks::Progress::EventSystemProvider</name>
    <message>
        <source>Unable to bind port %1</source>
        <translation>Не удаётся занять порт %1</translation>
    </message>
</context>
<context>
    <name>YvQtTasks::Task</name>
    <message>
        <source>ERROR: Unable to start process. %1: %2.</source>
        <translation>ОШИБКА: не удалось запустить процесс. %1: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the interpreter %1 on its first line cannot be run: %2 (the line ends in a carriage return: the script has Windows line ends)</source>
        <translation>интерпретатор %1 из его первой строки не запускается: %2 (строка кончается символом возврата каретки: в скрипте окончания строк Windows)</translation>
    </message>
    <message>
        <source>the interpreter %1 on its first line cannot be run: %2</source>
        <translation>интерпретатор %1 из его первой строки не запускается: %2</translation>
    </message>
    <message>
        <source>the program loader %1 named in it cannot be run: %2</source>
        <translation>названный в нём загрузчик программ %1 не запускается: %2</translation>
    </message>
</context>
</TS>
