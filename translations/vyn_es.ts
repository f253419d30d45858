<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="fr">
<context>
    <name>Vyn</name>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>↑ ↓  Naviguer     OK  Sélectionner     Retour  Fermer</source>
        <translation>↑ ↓  Navegar     OK  Seleccionar     Volver  Cerrar</translation>
    </message>
    <message>
        <source>Code PIN (4 à 8 chiffres)</source>
        <translation>Código PIN (4 a 8 cifras)</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>MAINTENANT</source>
        <translation>AHORA</translation>
    </message>
    <message>
        <source>ENSUITE</source>
        <translation>DESPUÉS</translation>
    </message>
    <message>
        <source>CH+ / CH−  ou  Page ↑ / Page ↓  Changer de chaîne</source>
        <translation>CH+ / CH−  o  Re Pág / Av Pág  Cambiar de canal</translation>
    </message>
    <message>
        <source>Format de l’image</source>
        <translation>Formato de imagen</translation>
    </message>
    <message>
        <source>Sous-titres</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Désactivés</source>
        <translation>Desactivados</translation>
    </message>
    <message>
        <source>Pistes audio</source>
        <translation>Pistas de audio</translation>
    </message>
    <message>
        <source>Aucune piste audio disponible</source>
        <translation>Ninguna pista de audio disponible</translation>
    </message>
    <message>
        <source>Lecture impossible</source>
        <translation>No se puede reproducir</translation>
    </message>
    <message>
        <source>EN DIRECT</source>
        <translation>EN DIRECTO</translation>
    </message>
    <message>
        <source>Retour à la liste</source>
        <translation>Volver a la lista</translation>
    </message>
    <message>
        <source>Catégories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Sans catégorie</source>
        <translation>Sin categoría</translation>
    </message>
    <message>
        <source>Saisons</source>
        <translation>Temporadas</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>Temporada</translation>
    </message>
    <message>
        <source>Épisodes</source>
        <translation>Episodios</translation>
    </message>
    <message>
        <source>Aucun épisode</source>
        <translation>Ningún episodio</translation>
    </message>
    <message>
        <source>LIRE L’ÉPISODE</source>
        <translation>REPRODUCIR EPISODIO</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Rechercher un titre</source>
        <translation>Buscar un título</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>RECHERCHE</source>
        <translation>BÚSQUEDA</translation>
    </message>
    <message>
        <source>CONTENU</source>
        <translation>CONTENIDO</translation>
    </message>
    <message>
        <source>Chargement impossible</source>
        <translation>No se pudo cargar</translation>
    </message>
    <message>
        <source>Aucun résultat</source>
        <translation>Ningún resultado</translation>
    </message>
    <message>
        <source>LIRE</source>
        <translation>REPRODUCIR</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Chaînes</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Aucune playlist chargée</source>
        <translation>Ninguna lista cargada</translation>
    </message>
    <message>
        <source>CONFIGURATION DE LA PLAYLIST</source>
        <translation>CONFIGURACIÓN DE LA LISTA</translation>
    </message>
    <message>
        <source>Navigation télécommande : OK sur chaque champ passe automatiquement au suivant.</source>
        <translation>Navegación con mando: OK en cada campo pasa al siguiente.</translation>
    </message>
    <message>
        <source>SUPPRIMER</source>
        <translation>ELIMINAR</translation>
    </message>
    <message>
        <source>ENREGISTRER</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>CONNEXION…</source>
        <translation>CONECTANDO…</translation>
    </message>
    <message>
        <source>VALIDER ET CHARGER</source>
        <translation>VALIDAR Y CARGAR</translation>
    </message>
    <message>
        <source>EN LECTURE</source>
        <translation>REPRODUCIENDO</translation>
    </message>
    <message>
        <source>OK sur une station pour écouter</source>
        <translation>OK en una emisora para escuchar</translation>
    </message>
    <message>
        <source>Langue de l’interface</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>BIENVENUE</source>
        <translation>BIENVENIDO</translation>
    </message>
    <message>
        <source>Votre univers, simplement.</source>
        <translation>Tu universo, simplemente.</translation>
    </message>
    <message>
        <source>PLAYLIST</source>
        <translation>LISTA DE REPRODUCCIÓN</translation>
    </message>
    <message>
        <source>ACTUALISATION...</source>
        <translation>ACTUALIZANDO...</translation>
    </message>
    <message>
        <source>ACTUALISER</source>
        <translation>ACTUALIZAR</translation>
    </message>
    <message>
        <source>LANGUE</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>PARAMÈTRES</source>
        <translation>AJUSTES</translation>
    </message>
    <message>
        <source>QUITTER</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>SIMPLE  •  PUISSANT  •  ÉLÉGANT</source>
        <translation>SENCILLO  •  POTENTE  •  ELEGANTE</translation>
    </message>
    <message>
        <source>Chargement…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune liste de lecture ni aucun contenu multimédia.</source>
        <translation>VYN Player no proporciona listas de reproducción ni contenido multimedia.</translation>
    </message>
    <message>
        <source>Pas de sortie audio</source>
        <translation>Sin salida de audio</translation>
    </message>
    <message>
        <source>Épisode</source>
        <translation>Episodio</translation>
    </message>
    <message>
        <source>Aucun résumé disponible.</source>
        <translation>No hay resumen disponible.</translation>
    </message>
    <message>
        <source>Contrôle parental</source>
        <translation>Control parental</translation>
    </message>
    <message>
        <source>Code incorrect</source>
        <translation>Código incorrecto</translation>
    </message>
    <message>
        <source>FILM</source>
        <translation>PELÍCULA</translation>
    </message>
    <message>
        <source>SÉRIE</source>
        <translation>SERIE</translation>
    </message>
    <message>
        <source>ÉPISODE</source>
        <translation>EPISODIO</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Remplir</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Étirer</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>Piste audio</source>
        <translation>Pista de audio</translation>
    </message>
    <message>
        <source>Piste</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Pistes indisponibles pour ce flux</source>
        <translation>Pistas no disponibles para esta transmisión</translation>
    </message>
    <message>
        <source>Flux indisponible. Retour pour réessayer.</source>
        <translation>Transmisión no disponible. Volver para reintentar.</translation>
    </message>
    <message>
        <source>Impossible de charger les épisodes</source>
        <translation>No se pudieron cargar los episodios</translation>
    </message>
    <message>
        <source>Épisode indisponible</source>
        <translation>Episodio no disponible</translation>
    </message>
    <message>
        <source>Film indisponible</source>
        <translation>Película no disponible</translation>
    </message>
    <message>
        <source>Effacer l’historique ?</source>
        <translation>¿Borrar el historial?</translation>
    </message>
    <message>
        <source>Catalogues actualisés</source>
        <translation>Catálogos actualizados</translation>
    </message>
    <message>
        <source>Échec partiel</source>
        <translation>Fallo parcial</translation>
    </message>
    <message>
        <source>Actualisation impossible : vérifie la playlist et la connexion</source>
        <translation>No se pudo actualizar: comprueba la lista y la conexión</translation>
    </message>
    <message>
        <source>Flux indisponible</source>
        <translation>Transmisión no disponible</translation>
    </message>
    <message>
        <source>FILMS</source>
        <translation>PELÍCULAS</translation>
    </message>
    <message>
        <source>Aucun film dans cette catégorie</source>
        <translation>Ninguna película en esta categoría</translation>
    </message>
    <message>
        <source>Aucun film</source>
        <translation>Ninguna película</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Nom de la playlist</source>
        <translation>Nombre de la lista</translation>
    </message>
    <message>
        <source>URL du serveur</source>
        <translation>URL del servidor</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>URL M3U</source>
        <translation>URL M3U</translation>
    </message>
    <message>
        <source>RADIO</source>
        <translation>RADIO</translation>
    </message>
    <message>
        <source>Aucune station</source>
        <translation>Ninguna emisora</translation>
    </message>
    <message>
        <source>Lecture / pause</source>
        <translation>Reproducir / pausa</translation>
    </message>
    <message>
        <source>SÉRIES</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>Aucune série dans cette catégorie</source>
        <translation>Ninguna serie en esta categoría</translation>
    </message>
    <message>
        <source>Aucune série</source>
        <translation>Ninguna serie</translation>
    </message>
    <message>
        <source>Regarder les chaînes
en direct</source>
        <translation>Ver los canales
en directo</translation>
    </message>
    <message>
        <source>Parcourir vos films
et vidéos</source>
        <translation>Explorar tus películas
y vídeos</translation>
    </message>
    <message>
        <source>Saisons, épisodes
et reprise</source>
        <translation>Temporadas, episodios
y reanudación</translation>
    </message>
    <message>
        <source>Écouter vos stations
et flux audio</source>
        <translation>Escuchar tus emisoras
y flujos de audio</translation>
    </message>
    <message>
        <source>Aucune playlist configurée</source>
        <translation>Ninguna lista configurada</translation>
    </message>
    <message>
        <source>Séries</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Tous les films</source>
        <translation>Todas las películas</translation>
    </message>
    <message>
        <source>Toutes les séries</source>
        <translation>Todas las series</translation>
    </message>
    <message>
        <source>Quitter VYN Player ?</source>
        <translation>¿Salir de VYN Player?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment fermer l’application ?</source>
        <translation>¿De verdad quieres cerrar la aplicación?</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Enregistrement impossible</source>
        <translation>No se pudo guardar</translation>
    </message>
    <message>
        <source>Toutes les chaînes</source>
        <translation>Todos los canales</translation>
    </message>
    <message>
        <source>OK sur une chaîne pour lancer la preview</source>
        <translation>OK en un canal para iniciar la vista previa</translation>
    </message>
    <message>
        <source>Utilise le bouton plein écran pour ouvrir le lecteur VYN.</source>
        <translation>Usa el botón de pantalla completa para abrir el reproductor VYN.</translation>
    </message>
    <message>
        <source>Sélectionne une chaîne. Les informations restent juste sous la preview.</source>
        <translation>Selecciona un canal. La información se queda justo debajo de la vista previa.</translation>
    </message>
    <message>
        <source>Mot de passe introuvable dans le trousseau</source>
        <translation>Contraseña no encontrada en el llavero</translation>
    </message>
    <message>
        <source>Mot de passe non enregistré dans le trousseau</source>
        <translation>Contraseña no guardada en el llavero</translation>
    </message>
    <message>
        <source>Playlist enregistrée</source>
        <translation>Lista guardada</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Échec de connexion</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Aucune catégorie Radio détectée sur ce serveur</source>
        <translation>No se detectó ninguna categoría de radio en este servidor</translation>
    </message>
    <message>
        <source>Lecture radio impossible</source>
        <translation>No se puede reproducir la radio</translation>
    </message>
    <message>
        <source>Aucune sortie audio sur cet ordinateur : la radio ne peut pas être écoutée</source>
        <translation>No hay salida de audio en este ordenador: no se puede escuchar la radio</translation>
    </message>
    <message>
        <source>Toutes les radios</source>
        <translation>Todas las radios</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Configurer la playlist</source>
        <translation>Configurar la lista de reproducción</translation>
    </message>
    <message>
        <source>Actualisation automatique</source>
        <translation>Actualización automática</translation>
    </message>
    <message>
        <source>Tous les 4 jours ou sur demande</source>
        <translation>Al iniciar y cada 96 horas</translation>
    </message>
    <message>
        <source>Actualiser maintenant</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Focus TV renforcé</source>
        <translation>Enfoque TV reforzado</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Meilleure qualité</source>
        <translation>Mejor calidad</translation>
    </message>
    <message>
        <source>Économie de données</source>
        <translation>Ahorro de datos</translation>
    </message>
    <message>
        <source>Lecteur</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>Qualité TV</source>
        <translation>Calidad de TV</translation>
    </message>
    <message>
        <source>Langue audio préférée</source>
        <translation>Idioma de audio preferido</translation>
    </message>
    <message>
        <source>Vitesse des films</source>
        <translation>Velocidad de las películas</translation>
    </message>
    <message>
        <source>Actif : PIN requis avant lecture</source>
        <translation>Activado: PIN necesario antes de reproducir</translation>
    </message>
    <message>
        <source>Désactivé</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Verrouiller maintenant</source>
        <translation>Bloquear ahora</translation>
    </message>
    <message>
        <source>Redemander le PIN à la prochaine lecture</source>
        <translation>Pedir el PIN en la próxima reproducción</translation>
    </message>
    <message>
        <source>Vider le cache</source>
        <translation>Vaciar la caché</translation>
    </message>
    <message>
        <source>Conserver la playlist et les favoris</source>
        <translation>Conservar la lista y los favoritos</translation>
    </message>
    <message>
        <source>Configuration d’usine</source>
        <translation>Configuración de fábrica</translation>
    </message>
    <message>
        <source>Supprimer réglages, playlist, favoris et historique</source>
        <translation>Eliminar ajustes, lista, favoritos e historial</translation>
    </message>
    <message>
        <source>Contenu</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune playlist ni contenu multimédia.</source>
        <translation>VYN Player no proporciona listas de reproducción ni contenido multimedia.</translation>
    </message>
    <message>
        <source>Opération impossible. Vérifie la connexion et réessaie.</source>
        <translation>No se pudo completar. Comprueba la conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Verrouillé</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Créer un code parental</source>
        <translation>Crear un código parental</translation>
    </message>
    <message>
        <source>Confirmer le code</source>
        <translation>Confirmar el código</translation>
    </message>
    <message>
        <source>Les codes ne correspondent pas</source>
        <translation>Los códigos no coinciden</translation>
    </message>
    <message>
        <source>Vider le cache ?</source>
        <translation>¿Vaciar la caché?</translation>
    </message>
    <message>
        <source>Cache supprimé</source>
        <translation>Caché vaciada</translation>
    </message>
    <message>
        <source>Supprimer toutes les données VYN Player ?</source>
        <translation>¿Eliminar todos los datos de VYN Player?</translation>
    </message>
    <message>
        <source>Aucune playlist</source>
        <translation>Ninguna lista de reproducción</translation>
    </message>
    <message>
        <source>Aucune source configurée</source>
        <translation>Ninguna fuente configurada</translation>
    </message>
    <message>
        <source>DIRECT</source>
        <translation>EN VIVO</translation>
    </message>
    <message>
        <source>Aucune chaîne</source>
        <translation>Ningún canal</translation>
    </message>
    <message>
        <source>Ex. Maison</source>
        <translation>Ej. Casa</translation>
    </message>
    <message>
        <source>XTREAM CODES</source>
        <translation>XTREAM CODES</translation>
    </message>
    <message>
        <source>Serveur + utilisateur + mot de passe</source>
        <translation>Servidor + usuario + contraseña</translation>
    </message>
    <message>
        <source>M3U / URL</source>
        <translation>M3U / URL</translation>
    </message>
    <message>
        <source>Lien direct vers une playlist</source>
        <translation>Enlace directo a una lista</translation>
    </message>
    <message>
        <source>http://serveur:port</source>
        <translation>http://servidor:puerto</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>nom d’utilisateur</source>
        <translation>nombre de usuario</translation>
    </message>
    <message>
        <source>mot de passe</source>
        <translation>contraseña</translation>
    </message>
    <message>
        <source>http://serveur/get.php?...</source>
        <translation>http://servidor/get.php?...</translation>
    </message>
    <message>
        <source>EN PAUSE</source>
        <translation>EN PAUSA</translation>
    </message>
    <message>
        <source>TV • Films • Séries • Radio</source>
        <translation>TV • Películas • Series • Radio</translation>
    </message>
    <message>
        <source>CLASSIQUE VYN</source>
        <translation>VYN CLÁSICO</translation>
    </message>
    <message>
        <source>Noir et or · intégré</source>
        <translation>Negro y oro · integrado</translation>
    </message>
    <message>
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message>
        <source>Version …</source>
        <translation>Versión …</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Données locales</source>
        <translation>Datos locales</translation>
    </message>
    <message>
        <source>Les playlists, favoris, réglages et historiques sont enregistrés sur cet ordinateur dans un espace propre à Zora.
Les serveurs de playlists, images et médias que vous configurez reçoivent les requêtes nécessaires à la lecture. Aucun contenu n’est fourni.</source>
        <translation>Las listas, favoritos, ajustes e historiales se guardan en este ordenador, en un espacio propio de Zora.
Los servidores de listas, imágenes y medios que configures reciben las solicitudes necesarias para la reproducción. No se proporciona ningún contenido.</translation>
    </message>
    <message>
        <source>Non testé</source>
        <translation>Sin probar</translation>
    </message>
    <message>
        <source>%1 chaînes • %2 catégories chargées</source>
        <translation>%1 canales • %2 categorías cargadas</translation>
    </message>
    <message>
        <source>Connexion OK : %1 chaînes chargées</source>
        <translation>Conexión correcta: %1 canales cargados</translation>
    </message>
    <message>
        <source>Supprimer la playlist ?</source>
        <translation>¿Eliminar la lista?</translation>
    </message>
    <message>
        <source>Les identifiants et les chaînes enregistrés sur cet appareil seront effacés.</source>
        <translation>Se borrarán las credenciales y los canales guardados en este dispositivo.</translation>
    </message>
    <message>
        <source>Playlist supprimée</source>
        <translation>Lista eliminada</translation>
    </message>
    <message>
        <source>Le démarrage a échoué. Fermez puis relancez VYN. Vos données sont conservées.</source>
        <translation>El inicio ha fallado. Cierra VYN y vuelve a abrirlo. Tus datos se conservan.</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Reconectando…</translation>
    </message>
    <message>
        <source>Le flux ne peut pas être lu</source>
        <translation>No se puede reproducir la emisión</translation>
    </message>
    <message>
        <source>Le flux s’est interrompu</source>
        <translation>La emisión se ha interrumpido</translation>
    </message>
    <message>
        <source>Sources indisponibles. Nouvelle tentative automatique…</source>
        <translation>Fuentes no disponibles. Nuevo intento automático…</translation>
    </message>
    <message>
        <source>Aucune image reçue</source>
        <translation>No se ha recibido ninguna imagen</translation>
    </message>
    <message>
        <source>Serveur introuvable</source>
        <translation>Servidor no encontrado</translation>
    </message>
    <message>
        <source>Connexion refusée par le serveur</source>
        <translation>El servidor ha rechazado la conexión</translation>
    </message>
    <message>
        <source>Chaîne introuvable sur le serveur (404)</source>
        <translation>Canal no encontrado en el servidor (404)</translation>
    </message>
    <message>
        <source>Accès refusé par le serveur</source>
        <translation>El servidor ha denegado el acceso</translation>
    </message>
    <message>
        <source>Le serveur est en panne</source>
        <translation>El servidor está averiado</translation>
    </message>
    <message>
        <source>Le serveur a refusé la demande</source>
        <translation>El servidor ha rechazado la solicitud</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas</source>
        <translation>El servidor no responde</translation>
    </message>
    <message>
        <source>TV / Radio</source>
        <translation>TV / Radio</translation>
    </message>
    <message>
        <source>Films</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animaciones</translation>
    </message>
    <message>
        <source>Coupées aussi quand le système demande moins d’animations</source>
        <translation>También desactivadas cuando el sistema pide menos animaciones</translation>
    </message>
    <message>
        <source>Aucun trousseau de mots de passe sur cet ordinateur : le mot de passe sera demandé à chaque démarrage</source>
        <translation>No hay ningún llavero de contraseñas en este ordenador: la contraseña se pedirá en cada inicio</translation>
    </message>
    <message>
        <source>Mot de passe à saisir</source>
        <translation>Contraseña por introducir</translation>
    </message>
    <message>
        <source>Compte refusé : vérifie l’utilisateur et le mot de passe.</source>
        <translation>Cuenta rechazada: comprueba el usuario y la contraseña.</translation>
    </message>
    <message>
        <source>Abonnement expiré le %1.</source>
        <translation>Suscripción caducada el %1.</translation>
    </message>
    <message>
        <source>Abonnement expiré.</source>
        <translation>Suscripción caducada.</translation>
    </message>
    <message>
        <source>Limite de connexions du compte atteinte (%1) : les chaînes peuvent être refusées.</source>
        <translation>Límite de conexiones de la cuenta alcanzado (%1): los canales pueden ser rechazados.</translation>
    </message>
    <message>
        <source>Réponse illisible : ce serveur ne répond pas comme un serveur Xtream.</source>
        <translation>Respuesta ilegible: este servidor no responde como un servidor Xtream.</translation>
    </message>
    <message>
        <source>Liste des chaînes illisible.</source>
        <translation>Lista de canales ilegible.</translation>
    </message>
    <message>
        <source>Aucune chaîne sur ce compte.</source>
        <translation>Ningún canal en esta cuenta.</translation>
    </message>
    <message>
        <source>Page web reçue au lieu d’une playlist : vérifie l’adresse.</source>
        <translation>Se recibió una página web en lugar de una lista: comprueba la dirección.</translation>
    </message>
    <message>
        <source>Fichier vide : le serveur n’a rien envoyé.</source>
        <translation>Archivo vacío: el servidor no envió nada.</translation>
    </message>
    <message>
        <source>Playlist vide : aucune chaîne.</source>
        <translation>Lista vacía: ningún canal.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une playlist M3U.</source>
        <translation>Este archivo no es una lista M3U.</translation>
    </message>
    <message>
        <source>Le serveur a répondu HTTP %1.</source>
        <translation>El servidor respondió HTTP %1.</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas (délai dépassé).</source>
        <translation>El servidor no responde (tiempo agotado).</translation>
    </message>
    <message>
        <source>Serveur introuvable : vérifie l’adresse.</source>
        <translation>Servidor no encontrado: comprueba la dirección.</translation>
    </message>
    <message>
        <source>Serveur injoignable : vérifie la connexion réseau.</source>
        <translation>Servidor inaccesible: comprueba la conexión de red.</translation>
    </message>
    <message>
        <source>Connexion refusée : aucun service à cette adresse et ce port.</source>
        <translation>Conexión rechazada: ningún servicio en esta dirección y puerto.</translation>
    </message>
    <message>
        <source>Certificat du serveur refusé : connexion sécurisée impossible.</source>
        <translation>Certificado del servidor rechazado: no es posible una conexión segura.</translation>
    </message>
    <message>
        <source>Connexion coupée par le serveur.</source>
        <translation>Conexión cortada por el servidor.</translation>
    </message>
    <message>
        <source>Adresse invalide.</source>
        <translation>Dirección no válida.</translation>
    </message>
    <message>
        <source>Réponse du serveur trop volumineuse.</source>
        <translation>Respuesta del servidor demasiado grande.</translation>
    </message>
    <message>
        <source>Erreur réseau.</source>
        <translation>Error de red.</translation>
    </message>
    <message>
        <source>Réponse du serveur illisible.</source>
        <translation>Respuesta del servidor ilegible.</translation>
    </message>
    <message>
        <source>Chargement impossible.</source>
        <translation>No se pudo cargar.</translation>
    </message>
    <message>
        <source>Lien d’export Xtream : il sera enregistré comme serveur Xtream, avec son utilisateur et son mot de passe.</source>
        <translation>Enlace de exportación Xtream: se guardará como servidor Xtream, con su usuario y contraseña.</translation>
    </message>
    <message>
        <source>Actualisation impossible : %1</source>
        <translation>No se pudo actualizar: %1</translation>
    </message>
    <message>
        <source>Épisode suivant dans %1 s</source>
        <translation>Siguiente episodio en %1 s</translation>
    </message>
    <message>
        <source>Fin de la lecture</source>
        <translation>Reproducción terminada</translation>
    </message>
    <message>
        <source>Lire maintenant</source>
        <translation>Reproducir ahora</translation>
    </message>
    <message>
        <source>Revoir</source>
        <translation>Volver a ver</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Vu en dernier</source>
        <translation>Visto por última vez</translation>
    </message>
    <message>
        <source>Son coupé</source>
        <translation>Silenciado</translation>
    </message>
    <message>
        <source>Lecture en cours</source>
        <translation>Reproducción en curso</translation>
    </message>
</context>
</TS>
