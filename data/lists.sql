-- The rows with which the lists begin. The openings come with their lines, from book.txt.

INSERT INTO SCORE (ID, NAME) VALUES (3, '!!'), (2, '!'), (1, 'БД'), (0, '~'), (-1, '?'), (-2, '??');
INSERT INTO RESULT (ID, NAME) VALUES (1, 'Белые выиграли'), (2, 'Черные выиграли'), (3, 'Ничья'), (4, 'Неизвестно');
INSERT INTO DEBUT (ID, NAME) VALUES (0, '...');
INSERT INTO CATEGORY (ID, NAME) VALUES (1, 'Без категории');
INSERT INTO SOURCE (ID, NAME) VALUES (1, 'Не указан');
