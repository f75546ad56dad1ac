SELECT * FROM Woerterbuch WHERE Begriff Like 'a*';
