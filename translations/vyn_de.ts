<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr">
<context>
    <name>Vyn</name>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>↑ ↓  Naviguer     OK  Sélectionner     Retour  Fermer</source>
        <translation>↑ ↓  Navigieren     OK  Auswählen     Zurück  Schließen</translation>
    </message>
    <message>
        <source>Code PIN (4 à 8 chiffres)</source>
        <translation>PIN-Code (4 bis 8 Ziffern)</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>MAINTENANT</source>
        <translation>JETZT</translation>
    </message>
    <message>
        <source>ENSUITE</source>
        <translation>DANACH</translation>
    </message>
    <message>
        <source>CH+ / CH−  ou  Page ↑ / Page ↓  Changer de chaîne</source>
        <translation>CH+ / CH−  oder  Bild ↑ / Bild ↓  Sender wechseln</translation>
    </message>
    <message>
        <source>Format de l’image</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>Sous-titres</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Désactivés</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Pistes audio</source>
        <translation>Tonspuren</translation>
    </message>
    <message>
        <source>Aucune piste audio disponible</source>
        <translation>Keine Tonspur verfügbar</translation>
    </message>
    <message>
        <source>Lecture impossible</source>
        <translation>Wiedergabe fehlgeschlagen</translation>
    </message>
    <message>
        <source>EN DIRECT</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Retour à la liste</source>
        <translation>Zurück zur Liste</translation>
    </message>
    <message>
        <source>Catégories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>Neuheiten</translation>
    </message>
    <message>
        <source>Sans catégorie</source>
        <translation>Ohne Kategorie</translation>
    </message>
    <message>
        <source>Saisons</source>
        <translation>Staffeln</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>Staffel</translation>
    </message>
    <message>
        <source>Épisodes</source>
        <translation>Episoden</translation>
    </message>
    <message>
        <source>Aucun épisode</source>
        <translation>Keine Folgen</translation>
    </message>
    <message>
        <source>LIRE L’ÉPISODE</source>
        <translation>FOLGE ABSPIELEN</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Rechercher un titre</source>
        <translation>Titel suchen</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>RECHERCHE</source>
        <translation>SUCHE</translation>
    </message>
    <message>
        <source>CONTENU</source>
        <translation>INHALT</translation>
    </message>
    <message>
        <source>Chargement impossible</source>
        <translation>Laden nicht möglich</translation>
    </message>
    <message>
        <source>Aucun résultat</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>LIRE</source>
        <translation>ABSPIELEN</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Chaînes</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Aucune playlist chargée</source>
        <translation>Keine Playlist geladen</translation>
    </message>
    <message>
        <source>CONFIGURATION DE LA PLAYLIST</source>
        <translation>PLAYLIST-EINRICHTUNG</translation>
    </message>
    <message>
        <source>Navigation télécommande : OK sur chaque champ passe automatiquement au suivant.</source>
        <translation>Fernbedienung: OK in jedem Feld springt zum nächsten.</translation>
    </message>
    <message>
        <source>SUPPRIMER</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>ENREGISTRER</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>CONNEXION…</source>
        <translation>VERBINDEN…</translation>
    </message>
    <message>
        <source>VALIDER ET CHARGER</source>
        <translation>BESTÄTIGEN UND LADEN</translation>
    </message>
    <message>
        <source>EN LECTURE</source>
        <translation>WIRD ABGESPIELT</translation>
    </message>
    <message>
        <source>OK sur une station pour écouter</source>
        <translation>OK auf einem Sender zum Anhören</translation>
    </message>
    <message>
        <source>Langue de l’interface</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>BIENVENUE</source>
        <translation>WILLKOMMEN</translation>
    </message>
    <message>
        <source>Votre univers, simplement.</source>
        <translation>Ihre Welt, ganz einfach.</translation>
    </message>
    <message>
        <source>PLAYLIST</source>
        <translation>PLAYLIST</translation>
    </message>
    <message>
        <source>ACTUALISATION...</source>
        <translation>AKTUALISIERUNG...</translation>
    </message>
    <message>
        <source>ACTUALISER</source>
        <translation>AKTUALISIEREN</translation>
    </message>
    <message>
        <source>LANGUE</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>PARAMÈTRES</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>QUITTER</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>SIMPLE  •  PUISSANT  •  ÉLÉGANT</source>
        <translation>EINFACH  •  LEISTUNGSSTARK  •  ELEGANT</translation>
    </message>
    <message>
        <source>Chargement…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune liste de lecture ni aucun contenu multimédia.</source>
        <translation>VYN Player liefert keine Playlists und keine Medieninhalte.</translation>
    </message>
    <message>
        <source>Pas de sortie audio</source>
        <translation>Keine Audioausgabe</translation>
    </message>
    <message>
        <source>Épisode</source>
        <translation>Folge</translation>
    </message>
    <message>
        <source>Aucun résumé disponible.</source>
        <translation>Keine Zusammenfassung verfügbar.</translation>
    </message>
    <message>
        <source>Contrôle parental</source>
        <translation>Kindersicherung</translation>
    </message>
    <message>
        <source>Code incorrect</source>
        <translation>Falscher Code</translation>
    </message>
    <message>
        <source>FILM</source>
        <translation>FILM</translation>
    </message>
    <message>
        <source>SÉRIE</source>
        <translation>SERIE</translation>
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
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Étirer</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Piste audio</source>
        <translation>Tonspur</translation>
    </message>
    <message>
        <source>Piste</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>Pistes indisponibles pour ce flux</source>
        <translation>Keine Spuren für diesen Stream</translation>
    </message>
    <message>
        <source>Flux indisponible. Retour pour réessayer.</source>
        <translation>Stream nicht verfügbar. Zurück, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Impossible de charger les épisodes</source>
        <translation>Folgen konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Épisode indisponible</source>
        <translation>Folge nicht verfügbar</translation>
    </message>
    <message>
        <source>Film indisponible</source>
        <translation>Film nicht verfügbar</translation>
    </message>
    <message>
        <source>Effacer l’historique ?</source>
        <translation>Verlauf löschen?</translation>
    </message>
    <message>
        <source>Catalogues actualisés</source>
        <translation>Kataloge aktualisiert</translation>
    </message>
    <message>
        <source>Échec partiel</source>
        <translation>Teilweise fehlgeschlagen</translation>
    </message>
    <message>
        <source>Actualisation impossible : vérifie la playlist et la connexion</source>
        <translation>Aktualisierung fehlgeschlagen: Playlist und Verbindung prüfen</translation>
    </message>
    <message>
        <source>Flux indisponible</source>
        <translation>Stream nicht verfügbar</translation>
    </message>
    <message>
        <source>FILMS</source>
        <translation>FILME</translation>
    </message>
    <message>
        <source>Aucun film dans cette catégorie</source>
        <translation>Keine Filme in dieser Kategorie</translation>
    </message>
    <message>
        <source>Aucun film</source>
        <translation>Keine Filme</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Nom de la playlist</source>
        <translation>Name der Playlist</translation>
    </message>
    <message>
        <source>URL du serveur</source>
        <translation>Server-URL</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>URL M3U</source>
        <translation>M3U-URL</translation>
    </message>
    <message>
        <source>RADIO</source>
        <translation>RADIO</translation>
    </message>
    <message>
        <source>Aucune station</source>
        <translation>Keine Sender</translation>
    </message>
    <message>
        <source>Lecture / pause</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>SÉRIES</source>
        <translation>SERIEN</translation>
    </message>
    <message>
        <source>Aucune série dans cette catégorie</source>
        <translation>Keine Serien in dieser Kategorie</translation>
    </message>
    <message>
        <source>Aucune série</source>
        <translation>Keine Serien</translation>
    </message>
    <message>
        <source>Regarder les chaînes
en direct</source>
        <translation>Sender live
ansehen</translation>
    </message>
    <message>
        <source>Parcourir vos films
et vidéos</source>
        <translation>Ihre Filme und
Videos durchsuchen</translation>
    </message>
    <message>
        <source>Saisons, épisodes
et reprise</source>
        <translation>Staffeln, Episoden
und Fortsetzen</translation>
    </message>
    <message>
        <source>Écouter vos stations
et flux audio</source>
        <translation>Ihre Sender und
Audiostreams hören</translation>
    </message>
    <message>
        <source>Aucune playlist configurée</source>
        <translation>Keine Playlist konfiguriert</translation>
    </message>
    <message>
        <source>Séries</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>Tous les films</source>
        <translation>Alle Filme</translation>
    </message>
    <message>
        <source>Toutes les séries</source>
        <translation>Alle Serien</translation>
    </message>
    <message>
        <source>Quitter VYN Player ?</source>
        <translation>VYN Player beenden?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment fermer l’application ?</source>
        <translation>Möchten Sie die App wirklich schließen?</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>Enregistrement impossible</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Toutes les chaînes</source>
        <translation>Alle Sender</translation>
    </message>
    <message>
        <source>OK sur une chaîne pour lancer la preview</source>
        <translation>OK auf einem Sender startet die Vorschau</translation>
    </message>
    <message>
        <source>Utilise le bouton plein écran pour ouvrir le lecteur VYN.</source>
        <translation>Öffne den VYN-Player mit der Vollbild-Taste.</translation>
    </message>
    <message>
        <source>Sélectionne une chaîne. Les informations restent juste sous la preview.</source>
        <translation>Wähle einen Sender. Die Infos stehen unter der Vorschau.</translation>
    </message>
    <message>
        <source>Mot de passe introuvable dans le trousseau</source>
        <translation>Passwort nicht im Schlüsselbund gefunden</translation>
    </message>
    <message>
        <source>Mot de passe non enregistré dans le trousseau</source>
        <translation>Passwort nicht im Schlüsselbund gespeichert</translation>
    </message>
    <message>
        <source>Playlist enregistrée</source>
        <translation>Playlist gespeichert</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>Échec de connexion</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Aucune catégorie Radio détectée sur ce serveur</source>
        <translation>Keine Radiokategorie auf diesem Server gefunden</translation>
    </message>
    <message>
        <source>Lecture radio impossible</source>
        <translation>Radiowiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>Aucune sortie audio sur cet ordinateur : la radio ne peut pas être écoutée</source>
        <translation>Keine Audioausgabe auf diesem Computer: Radio kann nicht gehört werden</translation>
    </message>
    <message>
        <source>Toutes les radios</source>
        <translation>Alle Radiosender</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>System</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Configurer la playlist</source>
        <translation>Playlist konfigurieren</translation>
    </message>
    <message>
        <source>Actualisation automatique</source>
        <translation>Automatische Aktualisierung</translation>
    </message>
    <message>
        <source>Tous les 4 jours ou sur demande</source>
        <translation>Beim Start und alle 96 Stunden</translation>
    </message>
    <message>
        <source>Actualiser maintenant</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Focus TV renforcé</source>
        <translation>Verstärkter TV-Fokus</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Meilleure qualité</source>
        <translation>Beste Qualität</translation>
    </message>
    <message>
        <source>Économie de données</source>
        <translation>Datensparmodus</translation>
    </message>
    <message>
        <source>Lecteur</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Qualité TV</source>
        <translation>TV-Qualität</translation>
    </message>
    <message>
        <source>Langue audio préférée</source>
        <translation>Bevorzugte Audiosprache</translation>
    </message>
    <message>
        <source>Vitesse des films</source>
        <translation>Filmgeschwindigkeit</translation>
    </message>
    <message>
        <source>Actif : PIN requis avant lecture</source>
        <translation>Aktiv: PIN vor der Wiedergabe erforderlich</translation>
    </message>
    <message>
        <source>Désactivé</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Verrouiller maintenant</source>
        <translation>Jetzt sperren</translation>
    </message>
    <message>
        <source>Redemander le PIN à la prochaine lecture</source>
        <translation>PIN bei der nächsten Wiedergabe erneut abfragen</translation>
    </message>
    <message>
        <source>Vider le cache</source>
        <translation>Cache leeren</translation>
    </message>
    <message>
        <source>Conserver la playlist et les favoris</source>
        <translation>Playlist und Favoriten behalten</translation>
    </message>
    <message>
        <source>Configuration d’usine</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Supprimer réglages, playlist, favoris et historique</source>
        <translation>Einstellungen, Playlist, Favoriten und Verlauf löschen</translation>
    </message>
    <message>
        <source>Contenu</source>
        <translation>Inhalte</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune playlist ni contenu multimédia.</source>
        <translation>VYN Player liefert keine Playlists und keine Medieninhalte.</translation>
    </message>
    <message>
        <source>Opération impossible. Vérifie la connexion et réessaie.</source>
        <translation>Vorgang fehlgeschlagen. Verbindung prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>Verrouillé</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Créer un code parental</source>
        <translation>Elterncode erstellen</translation>
    </message>
    <message>
        <source>Confirmer le code</source>
        <translation>Code bestätigen</translation>
    </message>
    <message>
        <source>Les codes ne correspondent pas</source>
        <translation>Die Codes stimmen nicht überein</translation>
    </message>
    <message>
        <source>Vider le cache ?</source>
        <translation>Cache leeren?</translation>
    </message>
    <message>
        <source>Cache supprimé</source>
        <translation>Cache geleert</translation>
    </message>
    <message>
        <source>Supprimer toutes les données VYN Player ?</source>
        <translation>Alle Daten von VYN Player löschen?</translation>
    </message>
    <message>
        <source>Aucune playlist</source>
        <translation>Keine Playlist</translation>
    </message>
    <message>
        <source>Aucune source configurée</source>
        <translation>Keine Quelle konfiguriert</translation>
    </message>
    <message>
        <source>DIRECT</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Aucune chaîne</source>
        <translation>Keine Sender</translation>
    </message>
    <message>
        <source>Ex. Maison</source>
        <translation>Z. B. Zuhause</translation>
    </message>
    <message>
        <source>XTREAM CODES</source>
        <translation>XTREAM CODES</translation>
    </message>
    <message>
        <source>Serveur + utilisateur + mot de passe</source>
        <translation>Server + Benutzer + Passwort</translation>
    </message>
    <message>
        <source>M3U / URL</source>
        <translation>M3U / URL</translation>
    </message>
    <message>
        <source>Lien direct vers une playlist</source>
        <translation>Direkter Link zu einer Playlist</translation>
    </message>
    <message>
        <source>http://serveur:port</source>
        <translation>http://server:port</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>nom d’utilisateur</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>mot de passe</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>http://serveur/get.php?...</source>
        <translation>http://server/get.php?...</translation>
    </message>
    <message>
        <source>EN PAUSE</source>
        <translation>PAUSIERT</translation>
    </message>
    <message>
        <source>TV • Films • Séries • Radio</source>
        <translation>TV • Filme • Serien • Radio</translation>
    </message>
    <message>
        <source>CLASSIQUE VYN</source>
        <translation>VYN KLASSISCH</translation>
    </message>
    <message>
        <source>Noir et or · intégré</source>
        <translation>Schwarz und Gold · integriert</translation>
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
        <translation>Lokale Daten</translation>
    </message>
    <message>
        <source>Les playlists, favoris, réglages et historiques sont enregistrés sur cet ordinateur dans un espace propre à Zora.
Les serveurs de playlists, images et médias que vous configurez reçoivent les requêtes nécessaires à la lecture. Aucun contenu n’est fourni.</source>
        <translation>Playlists, Favoriten, Einstellungen und Verlauf werden auf diesem Computer in einem eigenen Zora-Bereich gespeichert.
Die von dir eingerichteten Playlist-, Bild- und Medienserver erhalten die für die Wiedergabe nötigen Anfragen. Es werden keine Inhalte bereitgestellt.</translation>
    </message>
    <message>
        <source>Non testé</source>
        <translation>Nicht getestet</translation>
    </message>
    <message>
        <source>%1 chaînes • %2 catégories chargées</source>
        <translation>%1 Sender • %2 Kategorien geladen</translation>
    </message>
    <message>
        <source>Connexion OK : %1 chaînes chargées</source>
        <translation>Verbunden: %1 Sender geladen</translation>
    </message>
    <message>
        <source>Supprimer la playlist ?</source>
        <translation>Playlist löschen?</translation>
    </message>
    <message>
        <source>Les identifiants et les chaînes enregistrés sur cet appareil seront effacés.</source>
        <translation>Die auf diesem Gerät gespeicherten Zugangsdaten und Sender werden gelöscht.</translation>
    </message>
    <message>
        <source>Playlist supprimée</source>
        <translation>Playlist gelöscht</translation>
    </message>
    <message>
        <source>Le démarrage a échoué. Fermez puis relancez VYN. Vos données sont conservées.</source>
        <translation>Der Start ist fehlgeschlagen. VYN schließen und neu starten. Deine Daten bleiben erhalten.</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Verbindung wird wiederhergestellt…</translation>
    </message>
    <message>
        <source>Le flux ne peut pas être lu</source>
        <translation>Der Stream kann nicht wiedergegeben werden</translation>
    </message>
    <message>
        <source>Le flux s’est interrompu</source>
        <translation>Der Stream wurde unterbrochen</translation>
    </message>
    <message>
        <source>Sources indisponibles. Nouvelle tentative automatique…</source>
        <translation>Quellen nicht verfügbar. Automatischer neuer Versuch…</translation>
    </message>
    <message>
        <source>Aucune image reçue</source>
        <translation>Kein Bild empfangen</translation>
    </message>
    <message>
        <source>Serveur introuvable</source>
        <translation>Server nicht gefunden</translation>
    </message>
    <message>
        <source>Connexion refusée par le serveur</source>
        <translation>Verbindung vom Server abgelehnt</translation>
    </message>
    <message>
        <source>Chaîne introuvable sur le serveur (404)</source>
        <translation>Sender auf dem Server nicht gefunden (404)</translation>
    </message>
    <message>
        <source>Accès refusé par le serveur</source>
        <translation>Zugriff vom Server verweigert</translation>
    </message>
    <message>
        <source>Le serveur est en panne</source>
        <translation>Der Server ist gestört</translation>
    </message>
    <message>
        <source>Le serveur a refusé la demande</source>
        <translation>Der Server hat die Anfrage abgelehnt</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas</source>
        <translation>Der Server antwortet nicht</translation>
    </message>
    <message>
        <source>TV / Radio</source>
        <translation>TV / Radio</translation>
    </message>
    <message>
        <source>Films</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animationen</translation>
    </message>
    <message>
        <source>Coupées aussi quand le système demande moins d’animations</source>
        <translation>Auch aus, wenn das System weniger Animationen wünscht</translation>
    </message>
    <message>
        <source>Aucun trousseau de mots de passe sur cet ordinateur : le mot de passe sera demandé à chaque démarrage</source>
        <translation>Kein Passwortspeicher auf diesem Computer: Das Passwort wird bei jedem Start abgefragt</translation>
    </message>
    <message>
        <source>Mot de passe à saisir</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Compte refusé : vérifie l’utilisateur et le mot de passe.</source>
        <translation>Konto abgelehnt: Benutzername und Passwort prüfen.</translation>
    </message>
    <message>
        <source>Abonnement expiré le %1.</source>
        <translation>Abonnement am %1 abgelaufen.</translation>
    </message>
    <message>
        <source>Abonnement expiré.</source>
        <translation>Abonnement abgelaufen.</translation>
    </message>
    <message>
        <source>Limite de connexions du compte atteinte (%1) : les chaînes peuvent être refusées.</source>
        <translation>Verbindungslimit des Kontos erreicht (%1): Sender können abgelehnt werden.</translation>
    </message>
    <message>
        <source>Réponse illisible : ce serveur ne répond pas comme un serveur Xtream.</source>
        <translation>Unlesbare Antwort: Dieser Server antwortet nicht wie ein Xtream-Server.</translation>
    </message>
    <message>
        <source>Liste des chaînes illisible.</source>
        <translation>Senderliste unlesbar.</translation>
    </message>
    <message>
        <source>Aucune chaîne sur ce compte.</source>
        <translation>Keine Sender in diesem Konto.</translation>
    </message>
    <message>
        <source>Page web reçue au lieu d’une playlist : vérifie l’adresse.</source>
        <translation>Webseite statt Playlist erhalten: Adresse prüfen.</translation>
    </message>
    <message>
        <source>Fichier vide : le serveur n’a rien envoyé.</source>
        <translation>Leere Datei: Der Server hat nichts gesendet.</translation>
    </message>
    <message>
        <source>Playlist vide : aucune chaîne.</source>
        <translation>Leere Playlist: keine Sender.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une playlist M3U.</source>
        <translation>Diese Datei ist keine M3U-Playlist.</translation>
    </message>
    <message>
        <source>Le serveur a répondu HTTP %1.</source>
        <translation>Der Server antwortete mit HTTP %1.</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas (délai dépassé).</source>
        <translation>Der Server antwortet nicht (Zeitüberschreitung).</translation>
    </message>
    <message>
        <source>Serveur introuvable : vérifie l’adresse.</source>
        <translation>Server nicht gefunden: Adresse prüfen.</translation>
    </message>
    <message>
        <source>Serveur injoignable : vérifie la connexion réseau.</source>
        <translation>Server nicht erreichbar: Netzwerkverbindung prüfen.</translation>
    </message>
    <message>
        <source>Connexion refusée : aucun service à cette adresse et ce port.</source>
        <translation>Verbindung abgelehnt: kein Dienst unter dieser Adresse und diesem Port.</translation>
    </message>
    <message>
        <source>Certificat du serveur refusé : connexion sécurisée impossible.</source>
        <translation>Serverzertifikat abgelehnt: keine sichere Verbindung möglich.</translation>
    </message>
    <message>
        <source>Connexion coupée par le serveur.</source>
        <translation>Verbindung vom Server getrennt.</translation>
    </message>
    <message>
        <source>Adresse invalide.</source>
        <translation>Ungültige Adresse.</translation>
    </message>
    <message>
        <source>Réponse du serveur trop volumineuse.</source>
        <translation>Antwort des Servers zu groß.</translation>
    </message>
    <message>
        <source>Erreur réseau.</source>
        <translation>Netzwerkfehler.</translation>
    </message>
    <message>
        <source>Réponse du serveur illisible.</source>
        <translation>Unlesbare Serverantwort.</translation>
    </message>
    <message>
        <source>Chargement impossible.</source>
        <translation>Laden nicht möglich.</translation>
    </message>
    <message>
        <source>Lien d’export Xtream : il sera enregistré comme serveur Xtream, avec son utilisateur et son mot de passe.</source>
        <translation>Xtream-Exportlink: Er wird als Xtream-Server mit Benutzername und Passwort gespeichert.</translation>
    </message>
    <message>
        <source>Actualisation impossible : %1</source>
        <translation>Aktualisierung nicht möglich: %1</translation>
    </message>
    <message>
        <source>Épisode suivant dans %1 s</source>
        <translation>Nächste Folge in %1 s</translation>
    </message>
    <message>
        <source>Fin de la lecture</source>
        <translation>Wiedergabe beendet</translation>
    </message>
    <message>
        <source>Lire maintenant</source>
        <translation>Jetzt abspielen</translation>
    </message>
    <message>
        <source>Revoir</source>
        <translation>Nochmal ansehen</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Vu en dernier</source>
        <translation>Zuletzt gesehen</translation>
    </message>
    <message>
        <source>Son coupé</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Lecture en cours</source>
        <translation>Wiedergabe läuft</translation>
    </message>
</context>
</TS>
