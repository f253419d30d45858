<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Vyn</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>↑ ↓  Naviguer     OK  Sélectionner     Retour  Fermer</source>
        <translation>↑ ↓  Navigate     OK  Select     Back  Close</translation>
    </message>
    <message>
        <source>Code PIN (4 à 8 chiffres)</source>
        <translation>PIN (4 to 8 digits)</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>MAINTENANT</source>
        <translation>NOW</translation>
    </message>
    <message>
        <source>ENSUITE</source>
        <translation>NEXT</translation>
    </message>
    <message>
        <source>CH+ / CH−  ou  Page ↑ / Page ↓  Changer de chaîne</source>
        <translation>CH+ / CH−  or  Page Up / Page Down  Change channel</translation>
    </message>
    <message>
        <source>Format de l’image</source>
        <translation>Picture format</translation>
    </message>
    <message>
        <source>Sous-titres</source>
        <translation>Subtitles</translation>
    </message>
    <message>
        <source>Désactivés</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Pistes audio</source>
        <translation>Audio tracks</translation>
    </message>
    <message>
        <source>Aucune piste audio disponible</source>
        <translation>No audio track available</translation>
    </message>
    <message>
        <source>Lecture impossible</source>
        <translation>Playback failed</translation>
    </message>
    <message>
        <source>EN DIRECT</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Retour à la liste</source>
        <translation>Back to list</translation>
    </message>
    <message>
        <source>Catégories</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>New releases</translation>
    </message>
    <message>
        <source>Sans catégorie</source>
        <translation>Uncategorized</translation>
    </message>
    <message>
        <source>Saisons</source>
        <translation>Seasons</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Épisodes</source>
        <translation>Episodes</translation>
    </message>
    <message>
        <source>Aucun épisode</source>
        <translation>No episodes</translation>
    </message>
    <message>
        <source>LIRE L’ÉPISODE</source>
        <translation>PLAY EPISODE</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Rechercher un titre</source>
        <translation>Search titles</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>RECHERCHE</source>
        <translation>SEARCH</translation>
    </message>
    <message>
        <source>CONTENU</source>
        <translation>CONTENT</translation>
    </message>
    <message>
        <source>Chargement impossible</source>
        <translation>Could not load</translation>
    </message>
    <message>
        <source>Aucun résultat</source>
        <translation>No results</translation>
    </message>
    <message>
        <source>LIRE</source>
        <translation>PLAY</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Chaînes</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Aucune playlist chargée</source>
        <translation>No playlist loaded</translation>
    </message>
    <message>
        <source>CONFIGURATION DE LA PLAYLIST</source>
        <translation>PLAYLIST SETUP</translation>
    </message>
    <message>
        <source>Navigation télécommande : OK sur chaque champ passe automatiquement au suivant.</source>
        <translation>Remote navigation: OK on each field moves on to the next.</translation>
    </message>
    <message>
        <source>SUPPRIMER</source>
        <translation>DELETE</translation>
    </message>
    <message>
        <source>ENREGISTRER</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>CONNEXION…</source>
        <translation>CONNECTING…</translation>
    </message>
    <message>
        <source>VALIDER ET CHARGER</source>
        <translation>VALIDATE AND LOAD</translation>
    </message>
    <message>
        <source>EN LECTURE</source>
        <translation>PLAYING</translation>
    </message>
    <message>
        <source>OK sur une station pour écouter</source>
        <translation>Press OK on a station to listen</translation>
    </message>
    <message>
        <source>Langue de l’interface</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>BIENVENUE</source>
        <translation>WELCOME</translation>
    </message>
    <message>
        <source>Votre univers, simplement.</source>
        <translation>Your world, made simple.</translation>
    </message>
    <message>
        <source>PLAYLIST</source>
        <translation>PLAYLIST</translation>
    </message>
    <message>
        <source>ACTUALISATION...</source>
        <translation>REFRESHING...</translation>
    </message>
    <message>
        <source>ACTUALISER</source>
        <translation>REFRESH</translation>
    </message>
    <message>
        <source>LANGUE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>PARAMÈTRES</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>QUITTER</source>
        <translation>QUIT</translation>
    </message>
    <message>
        <source>SIMPLE  •  PUISSANT  •  ÉLÉGANT</source>
        <translation>SIMPLE  •  POWERFUL  •  ELEGANT</translation>
    </message>
    <message>
        <source>Chargement…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune liste de lecture ni aucun contenu multimédia.</source>
        <translation>VYN Player does not supply playlists or media content.</translation>
    </message>
    <message>
        <source>Pas de sortie audio</source>
        <translation>No audio output</translation>
    </message>
    <message>
        <source>Épisode</source>
        <translation>Episode</translation>
    </message>
    <message>
        <source>Aucun résumé disponible.</source>
        <translation>No summary available.</translation>
    </message>
    <message>
        <source>Contrôle parental</source>
        <translation>Parental control</translation>
    </message>
    <message>
        <source>Code incorrect</source>
        <translation>Incorrect PIN</translation>
    </message>
    <message>
        <source>FILM</source>
        <translation>MOVIE</translation>
    </message>
    <message>
        <source>SÉRIE</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>ÉPISODE</source>
        <translation>EPISODE</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Remplir</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Étirer</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Piste audio</source>
        <translation>Audio track</translation>
    </message>
    <message>
        <source>Piste</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Pistes indisponibles pour ce flux</source>
        <translation>Tracks unavailable for this stream</translation>
    </message>
    <message>
        <source>Flux indisponible. Retour pour réessayer.</source>
        <translation>Stream unavailable. Go back to retry.</translation>
    </message>
    <message>
        <source>Impossible de charger les épisodes</source>
        <translation>Could not load episodes</translation>
    </message>
    <message>
        <source>Épisode indisponible</source>
        <translation>Episode unavailable</translation>
    </message>
    <message>
        <source>Film indisponible</source>
        <translation>Movie unavailable</translation>
    </message>
    <message>
        <source>Effacer l’historique ?</source>
        <translation>Clear history?</translation>
    </message>
    <message>
        <source>Catalogues actualisés</source>
        <translation>Catalogues refreshed</translation>
    </message>
    <message>
        <source>Échec partiel</source>
        <translation>Partial failure</translation>
    </message>
    <message>
        <source>Actualisation impossible : vérifie la playlist et la connexion</source>
        <translation>Refresh failed: check playlist and connection</translation>
    </message>
    <message>
        <source>Flux indisponible</source>
        <translation>Stream unavailable</translation>
    </message>
    <message>
        <source>FILMS</source>
        <translation>MOVIES</translation>
    </message>
    <message>
        <source>Aucun film dans cette catégorie</source>
        <translation>No movies in this category</translation>
    </message>
    <message>
        <source>Aucun film</source>
        <translation>No movies</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Nom de la playlist</source>
        <translation>Playlist name</translation>
    </message>
    <message>
        <source>URL du serveur</source>
        <translation>Server URL</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>URL M3U</source>
        <translation>M3U URL</translation>
    </message>
    <message>
        <source>RADIO</source>
        <translation>RADIO</translation>
    </message>
    <message>
        <source>Aucune station</source>
        <translation>No stations</translation>
    </message>
    <message>
        <source>Lecture / pause</source>
        <translation>Play / pause</translation>
    </message>
    <message>
        <source>SÉRIES</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>Aucune série dans cette catégorie</source>
        <translation>No series in this category</translation>
    </message>
    <message>
        <source>Aucune série</source>
        <translation>No series</translation>
    </message>
    <message>
        <source>Regarder les chaînes
en direct</source>
        <translation>Watch live
TV channels</translation>
    </message>
    <message>
        <source>Parcourir vos films
et vidéos</source>
        <translation>Browse your movies
and videos</translation>
    </message>
    <message>
        <source>Saisons, épisodes
et reprise</source>
        <translation>Seasons, episodes
and resume</translation>
    </message>
    <message>
        <source>Écouter vos stations
et flux audio</source>
        <translation>Listen to stations
and audio streams</translation>
    </message>
    <message>
        <source>Aucune playlist configurée</source>
        <translation>No playlist configured</translation>
    </message>
    <message>
        <source>Séries</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Tous les films</source>
        <translation>All movies</translation>
    </message>
    <message>
        <source>Toutes les séries</source>
        <translation>All series</translation>
    </message>
    <message>
        <source>Quitter VYN Player ?</source>
        <translation>Quit VYN Player?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment fermer l’application ?</source>
        <translation>Do you really want to close the app?</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>Enregistrement impossible</source>
        <translation>Saving failed</translation>
    </message>
    <message>
        <source>Toutes les chaînes</source>
        <translation>All channels</translation>
    </message>
    <message>
        <source>OK sur une chaîne pour lancer la preview</source>
        <translation>Press OK on a channel to start preview</translation>
    </message>
    <message>
        <source>Utilise le bouton plein écran pour ouvrir le lecteur VYN.</source>
        <translation>Use the fullscreen button to open the VYN player.</translation>
    </message>
    <message>
        <source>Sélectionne une chaîne. Les informations restent juste sous la preview.</source>
        <translation>Select a channel. Information appears below the preview.</translation>
    </message>
    <message>
        <source>Mot de passe introuvable dans le trousseau</source>
        <translation>Password not found in the keyring</translation>
    </message>
    <message>
        <source>Mot de passe non enregistré dans le trousseau</source>
        <translation>Password not saved in the keyring</translation>
    </message>
    <message>
        <source>Playlist enregistrée</source>
        <translation>Playlist saved</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Échec de connexion</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>Aucune catégorie Radio détectée sur ce serveur</source>
        <translation>No radio category found on this server</translation>
    </message>
    <message>
        <source>Lecture radio impossible</source>
        <translation>Radio playback failed</translation>
    </message>
    <message>
        <source>Aucune sortie audio sur cet ordinateur : la radio ne peut pas être écoutée</source>
        <translation>No sound output on this computer: radio cannot be played</translation>
    </message>
    <message>
        <source>Toutes les radios</source>
        <translation>All radio stations</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>System</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Configurer la playlist</source>
        <translation>Configure playlist</translation>
    </message>
    <message>
        <source>Actualisation automatique</source>
        <translation>Automatic refresh</translation>
    </message>
    <message>
        <source>Tous les 4 jours ou sur demande</source>
        <translation>Every 4 days or on demand</translation>
    </message>
    <message>
        <source>Actualiser maintenant</source>
        <translation>Refresh now</translation>
    </message>
    <message>
        <source>Focus TV renforcé</source>
        <translation>Stronger TV focus</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Meilleure qualité</source>
        <translation>Best quality</translation>
    </message>
    <message>
        <source>Économie de données</source>
        <translation>Data saver</translation>
    </message>
    <message>
        <source>Lecteur</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Qualité TV</source>
        <translation>TV quality</translation>
    </message>
    <message>
        <source>Langue audio préférée</source>
        <translation>Preferred audio language</translation>
    </message>
    <message>
        <source>Vitesse des films</source>
        <translation>Movie speed</translation>
    </message>
    <message>
        <source>Actif : PIN requis avant lecture</source>
        <translation>On: PIN required before playback</translation>
    </message>
    <message>
        <source>Désactivé</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Verrouiller maintenant</source>
        <translation>Lock now</translation>
    </message>
    <message>
        <source>Redemander le PIN à la prochaine lecture</source>
        <translation>Require PIN on next playback</translation>
    </message>
    <message>
        <source>Vider le cache</source>
        <translation>Clear cache</translation>
    </message>
    <message>
        <source>Conserver la playlist et les favoris</source>
        <translation>Keep playlist and favorites</translation>
    </message>
    <message>
        <source>Configuration d’usine</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>Supprimer réglages, playlist, favoris et historique</source>
        <translation>Remove settings, playlist, favorites and history</translation>
    </message>
    <message>
        <source>Contenu</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune playlist ni contenu multimédia.</source>
        <translation>VYN Player does not supply playlists or media content.</translation>
    </message>
    <message>
        <source>Opération impossible. Vérifie la connexion et réessaie.</source>
        <translation>Operation failed. Check the connection and retry.</translation>
    </message>
    <message>
        <source>Verrouillé</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Créer un code parental</source>
        <translation>Create parental PIN</translation>
    </message>
    <message>
        <source>Confirmer le code</source>
        <translation>Confirm PIN</translation>
    </message>
    <message>
        <source>Les codes ne correspondent pas</source>
        <translation>PINs do not match</translation>
    </message>
    <message>
        <source>Vider le cache ?</source>
        <translation>Clear cache?</translation>
    </message>
    <message>
        <source>Cache supprimé</source>
        <translation>Cache cleared</translation>
    </message>
    <message>
        <source>Supprimer toutes les données VYN Player ?</source>
        <translation>Delete all VYN Player data?</translation>
    </message>
    <message>
        <source>Aucune playlist</source>
        <translation>No playlist</translation>
    </message>
    <message>
        <source>Aucune source configurée</source>
        <translation>No source configured</translation>
    </message>
    <message>
        <source>DIRECT</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Aucune chaîne</source>
        <translation>No channels</translation>
    </message>
    <message>
        <source>Ex. Maison</source>
        <translation>E.g. Home</translation>
    </message>
    <message>
        <source>XTREAM CODES</source>
        <translation>XTREAM CODES</translation>
    </message>
    <message>
        <source>Serveur + utilisateur + mot de passe</source>
        <translation>Server + user name + password</translation>
    </message>
    <message>
        <source>M3U / URL</source>
        <translation>M3U / URL</translation>
    </message>
    <message>
        <source>Lien direct vers une playlist</source>
        <translation>Direct link to a playlist</translation>
    </message>
    <message>
        <source>http://serveur:port</source>
        <translation>http://server:port</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>nom d’utilisateur</source>
        <translation>user name</translation>
    </message>
    <message>
        <source>mot de passe</source>
        <translation>password</translation>
    </message>
    <message>
        <source>http://serveur/get.php?...</source>
        <translation>http://server/get.php?...</translation>
    </message>
    <message>
        <source>EN PAUSE</source>
        <translation>PAUSED</translation>
    </message>
    <message>
        <source>TV • Films • Séries • Radio</source>
        <translation>TV • Movies • Series • Radio</translation>
    </message>
    <message>
        <source>CLASSIQUE VYN</source>
        <translation>VYN CLASSIC</translation>
    </message>
    <message>
        <source>Noir et or · intégré</source>
        <translation>Black and gold · built in</translation>
    </message>
    <message>
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message>
        <source>Version …</source>
        <translation>Version …</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Données locales</source>
        <translation>Local data</translation>
    </message>
    <message>
        <source>Les playlists, favoris, réglages et historiques sont enregistrés sur cet ordinateur dans un espace propre à Zora.
Les serveurs de playlists, images et médias que vous configurez reçoivent les requêtes nécessaires à la lecture. Aucun contenu n’est fourni.</source>
        <translation>Playlists, favourites, settings and history are saved on this computer in a separate Zora profile.
Your configured playlist, image and media servers receive requests needed for playback. No content is supplied.</translation>
    </message>
    <message>
        <source>Non testé</source>
        <translation>Not tested</translation>
    </message>
    <message>
        <source>%1 chaînes • %2 catégories chargées</source>
        <translation>%1 channels • %2 categories loaded</translation>
    </message>
    <message>
        <source>Connexion OK : %1 chaînes chargées</source>
        <translation>Connected: %1 channels loaded</translation>
    </message>
    <message>
        <source>Supprimer la playlist ?</source>
        <translation>Delete the playlist?</translation>
    </message>
    <message>
        <source>Les identifiants et les chaînes enregistrés sur cet appareil seront effacés.</source>
        <translation>The credentials and channels saved on this device will be erased.</translation>
    </message>
    <message>
        <source>Playlist supprimée</source>
        <translation>Playlist deleted</translation>
    </message>
    <message>
        <source>Le démarrage a échoué. Fermez puis relancez VYN. Vos données sont conservées.</source>
        <translation>Start-up failed. Close VYN and start it again. Your data is kept.</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Reconnecting…</translation>
    </message>
    <message>
        <source>Le flux ne peut pas être lu</source>
        <translation>The stream cannot be played</translation>
    </message>
    <message>
        <source>Le flux s’est interrompu</source>
        <translation>The stream was cut off</translation>
    </message>
    <message>
        <source>Sources indisponibles. Nouvelle tentative automatique…</source>
        <translation>Sources unavailable. Retrying automatically…</translation>
    </message>
    <message>
        <source>Aucune image reçue</source>
        <translation>No picture received</translation>
    </message>
    <message>
        <source>Serveur introuvable</source>
        <translation>Server not found</translation>
    </message>
    <message>
        <source>Connexion refusée par le serveur</source>
        <translation>Connection refused by the server</translation>
    </message>
    <message>
        <source>Chaîne introuvable sur le serveur (404)</source>
        <translation>Channel not found on the server (404)</translation>
    </message>
    <message>
        <source>Accès refusé par le serveur</source>
        <translation>Access denied by the server</translation>
    </message>
    <message>
        <source>Le serveur est en panne</source>
        <translation>The server is down</translation>
    </message>
    <message>
        <source>Le serveur a refusé la demande</source>
        <translation>The server refused the request</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas</source>
        <translation>The server does not respond</translation>
    </message>
    <message>
        <source>TV / Radio</source>
        <translation>TV / Radio</translation>
    </message>
    <message>
        <source>Films</source>
        <translation>Movies</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animations</translation>
    </message>
    <message>
        <source>Coupées aussi quand le système demande moins d’animations</source>
        <translation>Also off when the system asks for fewer animations</translation>
    </message>
    <message>
        <source>Aucun trousseau de mots de passe sur cet ordinateur : le mot de passe sera demandé à chaque démarrage</source>
        <translation>No password keyring on this computer: the password will be asked for at every start</translation>
    </message>
    <message>
        <source>Mot de passe à saisir</source>
        <translation>Password to enter</translation>
    </message>
    <message>
        <source>Compte refusé : vérifie l’utilisateur et le mot de passe.</source>
        <translation>Account refused: check the user name and password.</translation>
    </message>
    <message>
        <source>Abonnement expiré le %1.</source>
        <translation>Subscription expired on %1.</translation>
    </message>
    <message>
        <source>Abonnement expiré.</source>
        <translation>Subscription expired.</translation>
    </message>
    <message>
        <source>Limite de connexions du compte atteinte (%1) : les chaînes peuvent être refusées.</source>
        <translation>The account&apos;s connection limit is reached (%1): channels may be refused.</translation>
    </message>
    <message>
        <source>Réponse illisible : ce serveur ne répond pas comme un serveur Xtream.</source>
        <translation>Unreadable answer: this server does not answer like an Xtream server.</translation>
    </message>
    <message>
        <source>Liste des chaînes illisible.</source>
        <translation>Unreadable channel list.</translation>
    </message>
    <message>
        <source>Aucune chaîne sur ce compte.</source>
        <translation>No channel on this account.</translation>
    </message>
    <message>
        <source>Page web reçue au lieu d’une playlist : vérifie l’adresse.</source>
        <translation>A web page came back instead of a playlist: check the address.</translation>
    </message>
    <message>
        <source>Fichier vide : le serveur n’a rien envoyé.</source>
        <translation>Empty file: the server sent nothing.</translation>
    </message>
    <message>
        <source>Playlist vide : aucune chaîne.</source>
        <translation>Empty playlist: no channel.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une playlist M3U.</source>
        <translation>This file is not an M3U playlist.</translation>
    </message>
    <message>
        <source>Le serveur a répondu HTTP %1.</source>
        <translation>The server answered HTTP %1.</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas (délai dépassé).</source>
        <translation>The server does not answer (timed out).</translation>
    </message>
    <message>
        <source>Serveur introuvable : vérifie l’adresse.</source>
        <translation>Server not found: check the address.</translation>
    </message>
    <message>
        <source>Serveur injoignable : vérifie la connexion réseau.</source>
        <translation>Server unreachable: check the network connection.</translation>
    </message>
    <message>
        <source>Connexion refusée : aucun service à cette adresse et ce port.</source>
        <translation>Connection refused: no service at this address and port.</translation>
    </message>
    <message>
        <source>Certificat du serveur refusé : connexion sécurisée impossible.</source>
        <translation>Server certificate refused: no secure connection possible.</translation>
    </message>
    <message>
        <source>Connexion coupée par le serveur.</source>
        <translation>Connection closed by the server.</translation>
    </message>
    <message>
        <source>Adresse invalide.</source>
        <translation>Invalid address.</translation>
    </message>
    <message>
        <source>Réponse du serveur trop volumineuse.</source>
        <translation>The server&apos;s answer is too large.</translation>
    </message>
    <message>
        <source>Erreur réseau.</source>
        <translation>Network error.</translation>
    </message>
    <message>
        <source>Réponse du serveur illisible.</source>
        <translation>Unreadable server answer.</translation>
    </message>
    <message>
        <source>Chargement impossible.</source>
        <translation>Loading failed.</translation>
    </message>
    <message>
        <source>Lien d’export Xtream : il sera enregistré comme serveur Xtream, avec son utilisateur et son mot de passe.</source>
        <translation>Xtream export link: it will be saved as an Xtream server, with its user name and password.</translation>
    </message>
    <message>
        <source>Actualisation impossible : %1</source>
        <translation>Refresh failed: %1</translation>
    </message>
    <message>
        <source>Épisode suivant dans %1 s</source>
        <translation>Next episode in %1 s</translation>
    </message>
    <message>
        <source>Fin de la lecture</source>
        <translation>Playback finished</translation>
    </message>
    <message>
        <source>Lire maintenant</source>
        <translation>Play now</translation>
    </message>
    <message>
        <source>Revoir</source>
        <translation>Watch again</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vu en dernier</source>
        <translation>Watched last</translation>
    </message>
    <message>
        <source>Son coupé</source>
        <translation>Muted</translation>
    </message>
    <message>
        <source>Lecture en cours</source>
        <translation>Playing</translation>
    </message>
</context>
</TS>
