<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="fr">
<context>
    <name>Vyn</name>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>↑ ↓  Naviguer     OK  Sélectionner     Retour  Fermer</source>
        <translation>↑ ↓  Навигация     OK  Выбрать     Назад  Закрыть</translation>
    </message>
    <message>
        <source>Code PIN (4 à 8 chiffres)</source>
        <translation>PIN-код (от 4 до 8 цифр)</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>MAINTENANT</source>
        <translation>СЕЙЧАС</translation>
    </message>
    <message>
        <source>ENSUITE</source>
        <translation>ДАЛЕЕ</translation>
    </message>
    <message>
        <source>CH+ / CH−  ou  Page ↑ / Page ↓  Changer de chaîne</source>
        <translation>CH+ / CH−  или  Page ↑ / Page ↓  Сменить канал</translation>
    </message>
    <message>
        <source>Format de l’image</source>
        <translation>Формат изображения</translation>
    </message>
    <message>
        <source>Sous-titres</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Désactivés</source>
        <translation>Выключены</translation>
    </message>
    <message>
        <source>Pistes audio</source>
        <translation>Звуковые дорожки</translation>
    </message>
    <message>
        <source>Aucune piste audio disponible</source>
        <translation>Нет доступных звуковых дорожек</translation>
    </message>
    <message>
        <source>Lecture impossible</source>
        <translation>Не удалось воспроизвести</translation>
    </message>
    <message>
        <source>EN DIRECT</source>
        <translation>В ЭФИРЕ</translation>
    </message>
    <message>
        <source>Retour à la liste</source>
        <translation>Назад к списку</translation>
    </message>
    <message>
        <source>Catégories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>Новинки</translation>
    </message>
    <message>
        <source>Sans catégorie</source>
        <translation>Без категории</translation>
    </message>
    <message>
        <source>Saisons</source>
        <translation>Сезоны</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>Сезон</translation>
    </message>
    <message>
        <source>Épisodes</source>
        <translation>Эпизоды</translation>
    </message>
    <message>
        <source>Aucun épisode</source>
        <translation>Нет серий</translation>
    </message>
    <message>
        <source>LIRE L’ÉPISODE</source>
        <translation>СМОТРЕТЬ СЕРИЮ</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Rechercher un titre</source>
        <translation>Поиск по названию</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>RECHERCHE</source>
        <translation>ПОИСК</translation>
    </message>
    <message>
        <source>CONTENU</source>
        <translation>КОНТЕНТ</translation>
    </message>
    <message>
        <source>Chargement impossible</source>
        <translation>Не удалось загрузить</translation>
    </message>
    <message>
        <source>Aucun résultat</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>LIRE</source>
        <translation>СМОТРЕТЬ</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Chaînes</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Aucune playlist chargée</source>
        <translation>Плейлист не загружен</translation>
    </message>
    <message>
        <source>CONFIGURATION DE LA PLAYLIST</source>
        <translation>НАСТРОЙКА ПЛЕЙЛИСТА</translation>
    </message>
    <message>
        <source>Navigation télécommande : OK sur chaque champ passe automatiquement au suivant.</source>
        <translation>Пульт: OK в каждом поле переходит к следующему.</translation>
    </message>
    <message>
        <source>SUPPRIMER</source>
        <translation>УДАЛИТЬ</translation>
    </message>
    <message>
        <source>ENREGISTRER</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>CONNEXION…</source>
        <translation>ПОДКЛЮЧЕНИЕ…</translation>
    </message>
    <message>
        <source>VALIDER ET CHARGER</source>
        <translation>ПОДТВЕРДИТЬ И ЗАГРУЗИТЬ</translation>
    </message>
    <message>
        <source>EN LECTURE</source>
        <translation>ВОСПРОИЗВЕДЕНИЕ</translation>
    </message>
    <message>
        <source>OK sur une station pour écouter</source>
        <translation>OK на станции, чтобы слушать</translation>
    </message>
    <message>
        <source>Langue de l’interface</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>BIENVENUE</source>
        <translation>ДОБРО ПОЖАЛОВАТЬ</translation>
    </message>
    <message>
        <source>Votre univers, simplement.</source>
        <translation>Ваш мир — просто.</translation>
    </message>
    <message>
        <source>PLAYLIST</source>
        <translation>ПЛЕЙЛИСТ</translation>
    </message>
    <message>
        <source>ACTUALISATION...</source>
        <translation>ОБНОВЛЕНИЕ...</translation>
    </message>
    <message>
        <source>ACTUALISER</source>
        <translation>ОБНОВИТЬ</translation>
    </message>
    <message>
        <source>LANGUE</source>
        <translation>ЯЗЫК</translation>
    </message>
    <message>
        <source>PARAMÈTRES</source>
        <translation>НАСТРОЙКИ</translation>
    </message>
    <message>
        <source>QUITTER</source>
        <translation>ВЫЙТИ</translation>
    </message>
    <message>
        <source>SIMPLE  •  PUISSANT  •  ÉLÉGANT</source>
        <translation>ПРОСТО  •  МОЩНО  •  ЭЛЕГАНТНО</translation>
    </message>
    <message>
        <source>Chargement…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune liste de lecture ni aucun contenu multimédia.</source>
        <translation>VYN Player не предоставляет плейлисты и медиаконтент.</translation>
    </message>
    <message>
        <source>Pas de sortie audio</source>
        <translation>Нет аудиовыхода</translation>
    </message>
    <message>
        <source>Épisode</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Aucun résumé disponible.</source>
        <translation>Описание отсутствует.</translation>
    </message>
    <message>
        <source>Contrôle parental</source>
        <translation>Родительский контроль</translation>
    </message>
    <message>
        <source>Code incorrect</source>
        <translation>Неверный код</translation>
    </message>
    <message>
        <source>FILM</source>
        <translation>ФИЛЬМ</translation>
    </message>
    <message>
        <source>SÉRIE</source>
        <translation>СЕРИАЛ</translation>
    </message>
    <message>
        <source>ÉPISODE</source>
        <translation>ЭПИЗОД</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>Remplir</source>
        <translation>Заполнить</translation>
    </message>
    <message>
        <source>Étirer</source>
        <translation>Растянуть</translation>
    </message>
    <message>
        <source>Piste audio</source>
        <translation>Звуковая дорожка</translation>
    </message>
    <message>
        <source>Piste</source>
        <translation>Дорожка</translation>
    </message>
    <message>
        <source>Pistes indisponibles pour ce flux</source>
        <translation>Дорожки недоступны для этого потока</translation>
    </message>
    <message>
        <source>Flux indisponible. Retour pour réessayer.</source>
        <translation>Поток недоступен. Назад — повторить.</translation>
    </message>
    <message>
        <source>Impossible de charger les épisodes</source>
        <translation>Не удалось загрузить серии</translation>
    </message>
    <message>
        <source>Épisode indisponible</source>
        <translation>Серия недоступна</translation>
    </message>
    <message>
        <source>Film indisponible</source>
        <translation>Фильм недоступен</translation>
    </message>
    <message>
        <source>Effacer l’historique ?</source>
        <translation>Очистить историю?</translation>
    </message>
    <message>
        <source>Catalogues actualisés</source>
        <translation>Каталоги обновлены</translation>
    </message>
    <message>
        <source>Échec partiel</source>
        <translation>Частичный сбой</translation>
    </message>
    <message>
        <source>Actualisation impossible : vérifie la playlist et la connexion</source>
        <translation>Не удалось обновить: проверьте плейлист и подключение</translation>
    </message>
    <message>
        <source>Flux indisponible</source>
        <translation>Поток недоступен</translation>
    </message>
    <message>
        <source>FILMS</source>
        <translation>ФИЛЬМЫ</translation>
    </message>
    <message>
        <source>Aucun film dans cette catégorie</source>
        <translation>В этой категории нет фильмов</translation>
    </message>
    <message>
        <source>Aucun film</source>
        <translation>Нет фильмов</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Nom de la playlist</source>
        <translation>Название плейлиста</translation>
    </message>
    <message>
        <source>URL du serveur</source>
        <translation>URL сервера</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>URL M3U</source>
        <translation>URL M3U</translation>
    </message>
    <message>
        <source>RADIO</source>
        <translation>РАДИО</translation>
    </message>
    <message>
        <source>Aucune station</source>
        <translation>Нет станций</translation>
    </message>
    <message>
        <source>Lecture / pause</source>
        <translation>Воспроизведение / пауза</translation>
    </message>
    <message>
        <source>SÉRIES</source>
        <translation>СЕРИАЛЫ</translation>
    </message>
    <message>
        <source>Aucune série dans cette catégorie</source>
        <translation>В этой категории нет сериалов</translation>
    </message>
    <message>
        <source>Aucune série</source>
        <translation>Нет сериалов</translation>
    </message>
    <message>
        <source>Regarder les chaînes
en direct</source>
        <translation>Смотреть каналы
в прямом эфире</translation>
    </message>
    <message>
        <source>Parcourir vos films
et vidéos</source>
        <translation>Просматривать фильмы
и видео</translation>
    </message>
    <message>
        <source>Saisons, épisodes
et reprise</source>
        <translation>Сезоны, эпизоды
и продолжение</translation>
    </message>
    <message>
        <source>Écouter vos stations
et flux audio</source>
        <translation>Слушать станции
и аудиопотоки</translation>
    </message>
    <message>
        <source>Aucune playlist configurée</source>
        <translation>Плейлист не настроен</translation>
    </message>
    <message>
        <source>Séries</source>
        <translation>Сериалы</translation>
    </message>
    <message>
        <source>Tous les films</source>
        <translation>Все фильмы</translation>
    </message>
    <message>
        <source>Toutes les séries</source>
        <translation>Все сериалы</translation>
    </message>
    <message>
        <source>Quitter VYN Player ?</source>
        <translation>Выйти из VYN Player?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment fermer l’application ?</source>
        <translation>Вы действительно хотите закрыть приложение?</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>Enregistrement impossible</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>Toutes les chaînes</source>
        <translation>Все каналы</translation>
    </message>
    <message>
        <source>OK sur une chaîne pour lancer la preview</source>
        <translation>OK на канале — предпросмотр</translation>
    </message>
    <message>
        <source>Utilise le bouton plein écran pour ouvrir le lecteur VYN.</source>
        <translation>Откройте плеер VYN кнопкой полноэкранного режима.</translation>
    </message>
    <message>
        <source>Sélectionne une chaîne. Les informations restent juste sous la preview.</source>
        <translation>Выберите канал. Сведения показаны под предпросмотром.</translation>
    </message>
    <message>
        <source>Mot de passe introuvable dans le trousseau</source>
        <translation>Пароль не найден в хранилище</translation>
    </message>
    <message>
        <source>Mot de passe non enregistré dans le trousseau</source>
        <translation>Пароль не сохранён в хранилище</translation>
    </message>
    <message>
        <source>Playlist enregistrée</source>
        <translation>Плейлист сохранён</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>Подключение…</translation>
    </message>
    <message>
        <source>Échec de connexion</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>Aucune catégorie Radio détectée sur ce serveur</source>
        <translation>На этом сервере не найдено категорий радио</translation>
    </message>
    <message>
        <source>Lecture radio impossible</source>
        <translation>Не удалось воспроизвести радио</translation>
    </message>
    <message>
        <source>Aucune sortie audio sur cet ordinateur : la radio ne peut pas être écoutée</source>
        <translation>На этом компьютере нет аудиовыхода: радио нельзя прослушать</translation>
    </message>
    <message>
        <source>Toutes les radios</source>
        <translation>Все радиостанции</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Configurer la playlist</source>
        <translation>Настроить плейлист</translation>
    </message>
    <message>
        <source>Actualisation automatique</source>
        <translation>Автоматическое обновление</translation>
    </message>
    <message>
        <source>Tous les 4 jours ou sur demande</source>
        <translation>При запуске и каждые 96 часа</translation>
    </message>
    <message>
        <source>Actualiser maintenant</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Focus TV renforcé</source>
        <translation>Усиленный фокус ТВ</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Meilleure qualité</source>
        <translation>Лучшее качество</translation>
    </message>
    <message>
        <source>Économie de données</source>
        <translation>Экономия трафика</translation>
    </message>
    <message>
        <source>Lecteur</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <source>Qualité TV</source>
        <translation>Качество ТВ</translation>
    </message>
    <message>
        <source>Langue audio préférée</source>
        <translation>Предпочтительный язык звука</translation>
    </message>
    <message>
        <source>Vitesse des films</source>
        <translation>Скорость фильмов</translation>
    </message>
    <message>
        <source>Actif : PIN requis avant lecture</source>
        <translation>Включено: PIN перед просмотром</translation>
    </message>
    <message>
        <source>Désactivé</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Verrouiller maintenant</source>
        <translation>Заблокировать сейчас</translation>
    </message>
    <message>
        <source>Redemander le PIN à la prochaine lecture</source>
        <translation>Запросить PIN при следующем просмотре</translation>
    </message>
    <message>
        <source>Vider le cache</source>
        <translation>Очистить кэш</translation>
    </message>
    <message>
        <source>Conserver la playlist et les favoris</source>
        <translation>Сохранить плейлист и избранное</translation>
    </message>
    <message>
        <source>Configuration d’usine</source>
        <translation>Заводские настройки</translation>
    </message>
    <message>
        <source>Supprimer réglages, playlist, favoris et historique</source>
        <translation>Удалить настройки, плейлист, избранное и историю</translation>
    </message>
    <message>
        <source>Contenu</source>
        <translation>Контент</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune playlist ni contenu multimédia.</source>
        <translation>VYN Player не предоставляет плейлисты и медиаконтент.</translation>
    </message>
    <message>
        <source>Opération impossible. Vérifie la connexion et réessaie.</source>
        <translation>Операция не выполнена. Проверьте подключение и повторите.</translation>
    </message>
    <message>
        <source>Verrouillé</source>
        <translation>Заблокировано</translation>
    </message>
    <message>
        <source>Créer un code parental</source>
        <translation>Создать родительский код</translation>
    </message>
    <message>
        <source>Confirmer le code</source>
        <translation>Подтвердите код</translation>
    </message>
    <message>
        <source>Les codes ne correspondent pas</source>
        <translation>Коды не совпадают</translation>
    </message>
    <message>
        <source>Vider le cache ?</source>
        <translation>Очистить кэш?</translation>
    </message>
    <message>
        <source>Cache supprimé</source>
        <translation>Кэш очищен</translation>
    </message>
    <message>
        <source>Supprimer toutes les données VYN Player ?</source>
        <translation>Удалить все данные VYN Player?</translation>
    </message>
    <message>
        <source>Aucune playlist</source>
        <translation>Нет плейлиста</translation>
    </message>
    <message>
        <source>Aucune source configurée</source>
        <translation>Источники не настроены</translation>
    </message>
    <message>
        <source>DIRECT</source>
        <translation>ЭФИР</translation>
    </message>
    <message>
        <source>Aucune chaîne</source>
        <translation>Нет каналов</translation>
    </message>
    <message>
        <source>Ex. Maison</source>
        <translation>Напр. Дом</translation>
    </message>
    <message>
        <source>XTREAM CODES</source>
        <translation>XTREAM CODES</translation>
    </message>
    <message>
        <source>Serveur + utilisateur + mot de passe</source>
        <translation>Сервер + пользователь + пароль</translation>
    </message>
    <message>
        <source>M3U / URL</source>
        <translation>M3U / URL</translation>
    </message>
    <message>
        <source>Lien direct vers une playlist</source>
        <translation>Прямая ссылка на плейлист</translation>
    </message>
    <message>
        <source>http://serveur:port</source>
        <translation>http://сервер:порт</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>nom d’utilisateur</source>
        <translation>имя пользователя</translation>
    </message>
    <message>
        <source>mot de passe</source>
        <translation>пароль</translation>
    </message>
    <message>
        <source>http://serveur/get.php?...</source>
        <translation>http://сервер/get.php?...</translation>
    </message>
    <message>
        <source>EN PAUSE</source>
        <translation>ПАУЗА</translation>
    </message>
    <message>
        <source>TV • Films • Séries • Radio</source>
        <translation>ТВ • Фильмы • Сериалы • Радио</translation>
    </message>
    <message>
        <source>CLASSIQUE VYN</source>
        <translation>VYN КЛАССИКА</translation>
    </message>
    <message>
        <source>Noir et or · intégré</source>
        <translation>Чёрный и золотой · встроенная</translation>
    </message>
    <message>
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message>
        <source>Version …</source>
        <translation>Версия …</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Données locales</source>
        <translation>Локальные данные</translation>
    </message>
    <message>
        <source>Les playlists, favoris, réglages et historiques sont enregistrés sur cet ordinateur dans un espace propre à Zora.
Les serveurs de playlists, images et médias que vous configurez reçoivent les requêtes nécessaires à la lecture. Aucun contenu n’est fourni.</source>
        <translation>Плейлисты, избранное, настройки и история хранятся на этом компьютере в отдельном профиле Zora.
Настроенные вами серверы плейлистов, изображений и медиа получают только запросы, нужные для воспроизведения. Контент не предоставляется.</translation>
    </message>
    <message>
        <source>Non testé</source>
        <translation>Не проверено</translation>
    </message>
    <message>
        <source>%1 chaînes • %2 catégories chargées</source>
        <translation>Загружено каналов: %1 • категорий: %2</translation>
    </message>
    <message>
        <source>Connexion OK : %1 chaînes chargées</source>
        <translation>Подключено: загружено каналов: %1</translation>
    </message>
    <message>
        <source>Supprimer la playlist ?</source>
        <translation>Удалить плейлист?</translation>
    </message>
    <message>
        <source>Les identifiants et les chaînes enregistrés sur cet appareil seront effacés.</source>
        <translation>Учётные данные и каналы, сохранённые на этом устройстве, будут удалены.</translation>
    </message>
    <message>
        <source>Playlist supprimée</source>
        <translation>Плейлист удалён</translation>
    </message>
    <message>
        <source>Le démarrage a échoué. Fermez puis relancez VYN. Vos données sont conservées.</source>
        <translation>Не удалось запустить. Закройте VYN и запустите снова. Ваши данные сохранены.</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Переподключение…</translation>
    </message>
    <message>
        <source>Le flux ne peut pas être lu</source>
        <translation>Не удаётся воспроизвести поток</translation>
    </message>
    <message>
        <source>Le flux s’est interrompu</source>
        <translation>Поток прервался</translation>
    </message>
    <message>
        <source>Sources indisponibles. Nouvelle tentative automatique…</source>
        <translation>Источники недоступны. Автоматическая повторная попытка…</translation>
    </message>
    <message>
        <source>Aucune image reçue</source>
        <translation>Изображение не получено</translation>
    </message>
    <message>
        <source>Serveur introuvable</source>
        <translation>Сервер не найден</translation>
    </message>
    <message>
        <source>Connexion refusée par le serveur</source>
        <translation>Сервер отклонил подключение</translation>
    </message>
    <message>
        <source>Chaîne introuvable sur le serveur (404)</source>
        <translation>Канал не найден на сервере (404)</translation>
    </message>
    <message>
        <source>Accès refusé par le serveur</source>
        <translation>Сервер запретил доступ</translation>
    </message>
    <message>
        <source>Le serveur est en panne</source>
        <translation>Сервер неисправен</translation>
    </message>
    <message>
        <source>Le serveur a refusé la demande</source>
        <translation>Сервер отклонил запрос</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas</source>
        <translation>Сервер не отвечает</translation>
    </message>
    <message>
        <source>TV / Radio</source>
        <translation>ТВ / Радио</translation>
    </message>
    <message>
        <source>Films</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Анимации</translation>
    </message>
    <message>
        <source>Coupées aussi quand le système demande moins d’animations</source>
        <translation>Отключаются и тогда, когда система просит меньше анимаций</translation>
    </message>
    <message>
        <source>Aucun trousseau de mots de passe sur cet ordinateur : le mot de passe sera demandé à chaque démarrage</source>
        <translation>На этом компьютере нет хранилища паролей: пароль будет запрашиваться при каждом запуске</translation>
    </message>
    <message>
        <source>Mot de passe à saisir</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Compte refusé : vérifie l’utilisateur et le mot de passe.</source>
        <translation>Учётная запись отклонена: проверьте имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>Abonnement expiré le %1.</source>
        <translation>Подписка истекла %1.</translation>
    </message>
    <message>
        <source>Abonnement expiré.</source>
        <translation>Подписка истекла.</translation>
    </message>
    <message>
        <source>Limite de connexions du compte atteinte (%1) : les chaînes peuvent être refusées.</source>
        <translation>Достигнут лимит подключений учётной записи (%1): каналы могут быть отклонены.</translation>
    </message>
    <message>
        <source>Réponse illisible : ce serveur ne répond pas comme un serveur Xtream.</source>
        <translation>Нечитаемый ответ: этот сервер отвечает не как сервер Xtream.</translation>
    </message>
    <message>
        <source>Liste des chaînes illisible.</source>
        <translation>Список каналов не читается.</translation>
    </message>
    <message>
        <source>Aucune chaîne sur ce compte.</source>
        <translation>В этой учётной записи нет каналов.</translation>
    </message>
    <message>
        <source>Page web reçue au lieu d’une playlist : vérifie l’adresse.</source>
        <translation>Получена веб-страница вместо плейлиста: проверьте адрес.</translation>
    </message>
    <message>
        <source>Fichier vide : le serveur n’a rien envoyé.</source>
        <translation>Пустой файл: сервер ничего не прислал.</translation>
    </message>
    <message>
        <source>Playlist vide : aucune chaîne.</source>
        <translation>Пустой плейлист: нет каналов.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une playlist M3U.</source>
        <translation>Этот файл не является плейлистом M3U.</translation>
    </message>
    <message>
        <source>Le serveur a répondu HTTP %1.</source>
        <translation>Сервер ответил HTTP %1.</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas (délai dépassé).</source>
        <translation>Сервер не отвечает (время ожидания истекло).</translation>
    </message>
    <message>
        <source>Serveur introuvable : vérifie l’adresse.</source>
        <translation>Сервер не найден: проверьте адрес.</translation>
    </message>
    <message>
        <source>Serveur injoignable : vérifie la connexion réseau.</source>
        <translation>Сервер недоступен: проверьте сетевое подключение.</translation>
    </message>
    <message>
        <source>Connexion refusée : aucun service à cette adresse et ce port.</source>
        <translation>Соединение отклонено: по этому адресу и порту нет службы.</translation>
    </message>
    <message>
        <source>Certificat du serveur refusé : connexion sécurisée impossible.</source>
        <translation>Сертификат сервера отклонён: безопасное соединение невозможно.</translation>
    </message>
    <message>
        <source>Connexion coupée par le serveur.</source>
        <translation>Сервер разорвал соединение.</translation>
    </message>
    <message>
        <source>Adresse invalide.</source>
        <translation>Недопустимый адрес.</translation>
    </message>
    <message>
        <source>Réponse du serveur trop volumineuse.</source>
        <translation>Ответ сервера слишком большой.</translation>
    </message>
    <message>
        <source>Erreur réseau.</source>
        <translation>Ошибка сети.</translation>
    </message>
    <message>
        <source>Réponse du serveur illisible.</source>
        <translation>Ответ сервера не читается.</translation>
    </message>
    <message>
        <source>Chargement impossible.</source>
        <translation>Не удалось загрузить.</translation>
    </message>
    <message>
        <source>Lien d’export Xtream : il sera enregistré comme serveur Xtream, avec son utilisateur et son mot de passe.</source>
        <translation>Ссылка экспорта Xtream: она будет сохранена как сервер Xtream с именем пользователя и паролем.</translation>
    </message>
    <message>
        <source>Actualisation impossible : %1</source>
        <translation>Не удалось обновить: %1</translation>
    </message>
    <message>
        <source>Épisode suivant dans %1 s</source>
        <translation>Следующая серия через %1 с</translation>
    </message>
    <message>
        <source>Fin de la lecture</source>
        <translation>Воспроизведение завершено</translation>
    </message>
    <message>
        <source>Lire maintenant</source>
        <translation>Смотреть сейчас</translation>
    </message>
    <message>
        <source>Revoir</source>
        <translation>Смотреть снова</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Vu en dernier</source>
        <translation>Просмотрено последним</translation>
    </message>
    <message>
        <source>Son coupé</source>
        <translation>Звук выключен</translation>
    </message>
    <message>
        <source>Lecture en cours</source>
        <translation>Идёт воспроизведение</translation>
    </message>
</context>
</TS>
