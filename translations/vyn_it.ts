<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="fr">
<context>
    <name>Vyn</name>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>↑ ↓  Naviguer     OK  Sélectionner     Retour  Fermer</source>
        <translation>↑ ↓  Naviga     OK  Seleziona     Indietro  Chiudi</translation>
    </message>
    <message>
        <source>Code PIN (4 à 8 chiffres)</source>
        <translation>Codice PIN (da 4 a 8 cifre)</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>MAINTENANT</source>
        <translation>ORA</translation>
    </message>
    <message>
        <source>ENSUITE</source>
        <translation>DOPO</translation>
    </message>
    <message>
        <source>CH+ / CH−  ou  Page ↑ / Page ↓  Changer de chaîne</source>
        <translation>CH+ / CH−  o  Pag ↑ / Pag ↓  Cambia canale</translation>
    </message>
    <message>
        <source>Format de l’image</source>
        <translation>Formato dell’immagine</translation>
    </message>
    <message>
        <source>Sous-titres</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>Désactivés</source>
        <translation>Disattivati</translation>
    </message>
    <message>
        <source>Pistes audio</source>
        <translation>Tracce audio</translation>
    </message>
    <message>
        <source>Aucune piste audio disponible</source>
        <translation>Nessuna traccia audio disponibile</translation>
    </message>
    <message>
        <source>Lecture impossible</source>
        <translation>Riproduzione impossibile</translation>
    </message>
    <message>
        <source>EN DIRECT</source>
        <translation>IN DIRETTA</translation>
    </message>
    <message>
        <source>Retour à la liste</source>
        <translation>Torna all’elenco</translation>
    </message>
    <message>
        <source>Catégories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Sans catégorie</source>
        <translation>Senza categoria</translation>
    </message>
    <message>
        <source>Saisons</source>
        <translation>Stagioni</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>Stagione</translation>
    </message>
    <message>
        <source>Épisodes</source>
        <translation>Episodi</translation>
    </message>
    <message>
        <source>Aucun épisode</source>
        <translation>Nessun episodio</translation>
    </message>
    <message>
        <source>LIRE L’ÉPISODE</source>
        <translation>RIPRODUCI EPISODIO</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Rechercher un titre</source>
        <translation>Cerca un titolo</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>RECHERCHE</source>
        <translation>RICERCA</translation>
    </message>
    <message>
        <source>CONTENU</source>
        <translation>CONTENUTO</translation>
    </message>
    <message>
        <source>Chargement impossible</source>
        <translation>Caricamento impossibile</translation>
    </message>
    <message>
        <source>Aucun résultat</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>LIRE</source>
        <translation>RIPRODUCI</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>Chaînes</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Aucune playlist chargée</source>
        <translation>Nessuna playlist caricata</translation>
    </message>
    <message>
        <source>CONFIGURATION DE LA PLAYLIST</source>
        <translation>CONFIGURAZIONE DELLA PLAYLIST</translation>
    </message>
    <message>
        <source>Navigation télécommande : OK sur chaque champ passe automatiquement au suivant.</source>
        <translation>Navigazione con telecomando: OK su ogni campo passa al successivo.</translation>
    </message>
    <message>
        <source>SUPPRIMER</source>
        <translation>ELIMINA</translation>
    </message>
    <message>
        <source>ENREGISTRER</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>CONNEXION…</source>
        <translation>CONNESSIONE…</translation>
    </message>
    <message>
        <source>VALIDER ET CHARGER</source>
        <translation>CONVALIDA E CARICA</translation>
    </message>
    <message>
        <source>EN LECTURE</source>
        <translation>IN RIPRODUZIONE</translation>
    </message>
    <message>
        <source>OK sur une station pour écouter</source>
        <translation>OK su una stazione per ascoltare</translation>
    </message>
    <message>
        <source>Langue de l’interface</source>
        <translation>Lingua dell’interfaccia</translation>
    </message>
    <message>
        <source>BIENVENUE</source>
        <translation>BENVENUTO</translation>
    </message>
    <message>
        <source>Votre univers, simplement.</source>
        <translation>Il tuo universo, semplicemente.</translation>
    </message>
    <message>
        <source>PLAYLIST</source>
        <translation>PLAYLIST</translation>
    </message>
    <message>
        <source>ACTUALISATION...</source>
        <translation>AGGIORNAMENTO...</translation>
    </message>
    <message>
        <source>ACTUALISER</source>
        <translation>AGGIORNA</translation>
    </message>
    <message>
        <source>LANGUE</source>
        <translation>LINGUA</translation>
    </message>
    <message>
        <source>PARAMÈTRES</source>
        <translation>IMPOSTAZIONI</translation>
    </message>
    <message>
        <source>QUITTER</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>SIMPLE  •  PUISSANT  •  ÉLÉGANT</source>
        <translation>SEMPLICE  •  POTENTE  •  ELEGANTE</translation>
    </message>
    <message>
        <source>Chargement…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune liste de lecture ni aucun contenu multimédia.</source>
        <translation>VYN Player non fornisce playlist né contenuti multimediali.</translation>
    </message>
    <message>
        <source>Pas de sortie audio</source>
        <translation>Nessuna uscita audio</translation>
    </message>
    <message>
        <source>Épisode</source>
        <translation>Episodio</translation>
    </message>
    <message>
        <source>Aucun résumé disponible.</source>
        <translation>Nessuna trama disponibile.</translation>
    </message>
    <message>
        <source>Contrôle parental</source>
        <translation>Controllo genitori</translation>
    </message>
    <message>
        <source>Code incorrect</source>
        <translation>Codice errato</translation>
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
        <translation>EPISODIO</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Remplir</source>
        <translation>Riempi</translation>
    </message>
    <message>
        <source>Étirer</source>
        <translation>Allunga</translation>
    </message>
    <message>
        <source>Piste audio</source>
        <translation>Traccia audio</translation>
    </message>
    <message>
        <source>Piste</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Pistes indisponibles pour ce flux</source>
        <translation>Tracce non disponibili per questo flusso</translation>
    </message>
    <message>
        <source>Flux indisponible. Retour pour réessayer.</source>
        <translation>Flusso non disponibile. Indietro per riprovare.</translation>
    </message>
    <message>
        <source>Impossible de charger les épisodes</source>
        <translation>Impossibile caricare gli episodi</translation>
    </message>
    <message>
        <source>Épisode indisponible</source>
        <translation>Episodio non disponibile</translation>
    </message>
    <message>
        <source>Film indisponible</source>
        <translation>Film non disponibile</translation>
    </message>
    <message>
        <source>Effacer l’historique ?</source>
        <translation>Cancellare la cronologia?</translation>
    </message>
    <message>
        <source>Catalogues actualisés</source>
        <translation>Cataloghi aggiornati</translation>
    </message>
    <message>
        <source>Échec partiel</source>
        <translation>Errore parziale</translation>
    </message>
    <message>
        <source>Actualisation impossible : vérifie la playlist et la connexion</source>
        <translation>Aggiornamento impossibile: controlla la playlist e la connessione</translation>
    </message>
    <message>
        <source>Flux indisponible</source>
        <translation>Flusso non disponibile</translation>
    </message>
    <message>
        <source>FILMS</source>
        <translation>FILM</translation>
    </message>
    <message>
        <source>Aucun film dans cette catégorie</source>
        <translation>Nessun film in questa categoria</translation>
    </message>
    <message>
        <source>Aucun film</source>
        <translation>Nessun film</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Nom de la playlist</source>
        <translation>Nome della playlist</translation>
    </message>
    <message>
        <source>URL du serveur</source>
        <translation>URL del server</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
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
        <translation>Nessuna stazione</translation>
    </message>
    <message>
        <source>Lecture / pause</source>
        <translation>Riproduci / pausa</translation>
    </message>
    <message>
        <source>SÉRIES</source>
        <translation>SERIE</translation>
    </message>
    <message>
        <source>Aucune série dans cette catégorie</source>
        <translation>Nessuna serie in questa categoria</translation>
    </message>
    <message>
        <source>Aucune série</source>
        <translation>Nessuna serie</translation>
    </message>
    <message>
        <source>Regarder les chaînes
en direct</source>
        <translation>Guarda i canali
in diretta</translation>
    </message>
    <message>
        <source>Parcourir vos films
et vidéos</source>
        <translation>Sfoglia i tuoi film
e video</translation>
    </message>
    <message>
        <source>Saisons, épisodes
et reprise</source>
        <translation>Stagioni, episodi
e ripresa</translation>
    </message>
    <message>
        <source>Écouter vos stations
et flux audio</source>
        <translation>Ascolta le tue stazioni
e flussi audio</translation>
    </message>
    <message>
        <source>Aucune playlist configurée</source>
        <translation>Nessuna playlist configurata</translation>
    </message>
    <message>
        <source>Séries</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Tous les films</source>
        <translation>Tutti i film</translation>
    </message>
    <message>
        <source>Toutes les séries</source>
        <translation>Tutte le serie</translation>
    </message>
    <message>
        <source>Quitter VYN Player ?</source>
        <translation>Uscire da VYN Player?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment fermer l’application ?</source>
        <translation>Vuoi davvero chiudere l’applicazione?</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Enregistrement impossible</source>
        <translation>Salvataggio impossibile</translation>
    </message>
    <message>
        <source>Toutes les chaînes</source>
        <translation>Tutti i canali</translation>
    </message>
    <message>
        <source>OK sur une chaîne pour lancer la preview</source>
        <translation>OK su un canale per avviare l’anteprima</translation>
    </message>
    <message>
        <source>Utilise le bouton plein écran pour ouvrir le lecteur VYN.</source>
        <translation>Usa il pulsante a schermo intero per aprire il lettore VYN.</translation>
    </message>
    <message>
        <source>Sélectionne une chaîne. Les informations restent juste sous la preview.</source>
        <translation>Seleziona un canale. Le informazioni restano sotto l’anteprima.</translation>
    </message>
    <message>
        <source>Mot de passe introuvable dans le trousseau</source>
        <translation>Password non trovata nel portachiavi</translation>
    </message>
    <message>
        <source>Mot de passe non enregistré dans le trousseau</source>
        <translation>Password non salvata nel portachiavi</translation>
    </message>
    <message>
        <source>Playlist enregistrée</source>
        <translation>Playlist salvata</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>Connessione in corso…</translation>
    </message>
    <message>
        <source>Échec de connexion</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>Aucune catégorie Radio détectée sur ce serveur</source>
        <translation>Nessuna categoria Radio trovata su questo server</translation>
    </message>
    <message>
        <source>Lecture radio impossible</source>
        <translation>Riproduzione radio impossibile</translation>
    </message>
    <message>
        <source>Aucune sortie audio sur cet ordinateur : la radio ne peut pas être écoutée</source>
        <translation>Nessuna uscita audio su questo computer: impossibile ascoltare la radio</translation>
    </message>
    <message>
        <source>Toutes les radios</source>
        <translation>Tutte le radio</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Configurer la playlist</source>
        <translation>Configura la playlist</translation>
    </message>
    <message>
        <source>Actualisation automatique</source>
        <translation>Aggiornamento automatico</translation>
    </message>
    <message>
        <source>Tous les 4 jours ou sur demande</source>
        <translation>All’avvio e ogni 96 ore</translation>
    </message>
    <message>
        <source>Actualiser maintenant</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Focus TV renforcé</source>
        <translation>Focus TV potenziato</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Meilleure qualité</source>
        <translation>Qualità migliore</translation>
    </message>
    <message>
        <source>Économie de données</source>
        <translation>Risparmio dati</translation>
    </message>
    <message>
        <source>Lecteur</source>
        <translation>Lettore</translation>
    </message>
    <message>
        <source>Qualité TV</source>
        <translation>Qualità TV</translation>
    </message>
    <message>
        <source>Langue audio préférée</source>
        <translation>Lingua audio preferita</translation>
    </message>
    <message>
        <source>Vitesse des films</source>
        <translation>Velocità dei film</translation>
    </message>
    <message>
        <source>Actif : PIN requis avant lecture</source>
        <translation>Attivo: PIN richiesto prima della riproduzione</translation>
    </message>
    <message>
        <source>Désactivé</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Verrouiller maintenant</source>
        <translation>Blocca ora</translation>
    </message>
    <message>
        <source>Redemander le PIN à la prochaine lecture</source>
        <translation>Richiedi il PIN alla prossima riproduzione</translation>
    </message>
    <message>
        <source>Vider le cache</source>
        <translation>Svuota la cache</translation>
    </message>
    <message>
        <source>Conserver la playlist et les favoris</source>
        <translation>Mantieni la playlist e i preferiti</translation>
    </message>
    <message>
        <source>Configuration d’usine</source>
        <translation>Configurazione di fabbrica</translation>
    </message>
    <message>
        <source>Supprimer réglages, playlist, favoris et historique</source>
        <translation>Elimina impostazioni, playlist, preferiti e cronologia</translation>
    </message>
    <message>
        <source>Contenu</source>
        <translation>Contenuti</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune playlist ni contenu multimédia.</source>
        <translation>VYN Player non fornisce playlist né contenuti multimediali.</translation>
    </message>
    <message>
        <source>Opération impossible. Vérifie la connexion et réessaie.</source>
        <translation>Operazione impossibile. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>Verrouillé</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Créer un code parental</source>
        <translation>Crea un codice parentale</translation>
    </message>
    <message>
        <source>Confirmer le code</source>
        <translation>Conferma il codice</translation>
    </message>
    <message>
        <source>Les codes ne correspondent pas</source>
        <translation>I codici non corrispondono</translation>
    </message>
    <message>
        <source>Vider le cache ?</source>
        <translation>Svuotare la cache?</translation>
    </message>
    <message>
        <source>Cache supprimé</source>
        <translation>Cache svuotata</translation>
    </message>
    <message>
        <source>Supprimer toutes les données VYN Player ?</source>
        <translation>Eliminare tutti i dati di VYN Player?</translation>
    </message>
    <message>
        <source>Aucune playlist</source>
        <translation>Nessuna playlist</translation>
    </message>
    <message>
        <source>Aucune source configurée</source>
        <translation>Nessuna sorgente configurata</translation>
    </message>
    <message>
        <source>DIRECT</source>
        <translation>DIRETTA</translation>
    </message>
    <message>
        <source>Aucune chaîne</source>
        <translation>Nessun canale</translation>
    </message>
    <message>
        <source>Ex. Maison</source>
        <translation>Es. Casa</translation>
    </message>
    <message>
        <source>XTREAM CODES</source>
        <translation>XTREAM CODES</translation>
    </message>
    <message>
        <source>Serveur + utilisateur + mot de passe</source>
        <translation>Server + utente + password</translation>
    </message>
    <message>
        <source>M3U / URL</source>
        <translation>M3U / URL</translation>
    </message>
    <message>
        <source>Lien direct vers une playlist</source>
        <translation>Link diretto a una playlist</translation>
    </message>
    <message>
        <source>http://serveur:port</source>
        <translation>http://server:porta</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>nom d’utilisateur</source>
        <translation>nome utente</translation>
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
        <translation>IN PAUSA</translation>
    </message>
    <message>
        <source>TV • Films • Séries • Radio</source>
        <translation>TV • Film • Serie • Radio</translation>
    </message>
    <message>
        <source>CLASSIQUE VYN</source>
        <translation>VYN CLASSICO</translation>
    </message>
    <message>
        <source>Noir et or · intégré</source>
        <translation>Nero e oro · integrato</translation>
    </message>
    <message>
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message>
        <source>Version …</source>
        <translation>Versione …</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Données locales</source>
        <translation>Dati locali</translation>
    </message>
    <message>
        <source>Les playlists, favoris, réglages et historiques sont enregistrés sur cet ordinateur dans un espace propre à Zora.
Les serveurs de playlists, images et médias que vous configurez reçoivent les requêtes nécessaires à la lecture. Aucun contenu n’est fourni.</source>
        <translation>Playlist, preferiti, impostazioni e cronologia sono salvati su questo computer in uno spazio dedicato a Zora.
I server di playlist, immagini e media che configuri ricevono le richieste necessarie alla riproduzione. Nessun contenuto è fornito.</translation>
    </message>
    <message>
        <source>Non testé</source>
        <translation>Non verificata</translation>
    </message>
    <message>
        <source>%1 chaînes • %2 catégories chargées</source>
        <translation>%1 canali • %2 categorie caricate</translation>
    </message>
    <message>
        <source>Connexion OK : %1 chaînes chargées</source>
        <translation>Connessione riuscita: %1 canali caricati</translation>
    </message>
    <message>
        <source>Supprimer la playlist ?</source>
        <translation>Eliminare la playlist?</translation>
    </message>
    <message>
        <source>Les identifiants et les chaînes enregistrés sur cet appareil seront effacés.</source>
        <translation>Le credenziali e i canali salvati su questo dispositivo verranno cancellati.</translation>
    </message>
    <message>
        <source>Playlist supprimée</source>
        <translation>Playlist eliminata</translation>
    </message>
    <message>
        <source>Le démarrage a échoué. Fermez puis relancez VYN. Vos données sont conservées.</source>
        <translation>Avvio non riuscito. Chiudi e riapri VYN. I tuoi dati sono conservati.</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Riconnessione…</translation>
    </message>
    <message>
        <source>Le flux ne peut pas être lu</source>
        <translation>Impossibile riprodurre il flusso</translation>
    </message>
    <message>
        <source>Le flux s’est interrompu</source>
        <translation>Il flusso si è interrotto</translation>
    </message>
    <message>
        <source>Sources indisponibles. Nouvelle tentative automatique…</source>
        <translation>Sorgenti non disponibili. Nuovo tentativo automatico…</translation>
    </message>
    <message>
        <source>Aucune image reçue</source>
        <translation>Nessuna immagine ricevuta</translation>
    </message>
    <message>
        <source>Serveur introuvable</source>
        <translation>Server non trovato</translation>
    </message>
    <message>
        <source>Connexion refusée par le serveur</source>
        <translation>Connessione rifiutata dal server</translation>
    </message>
    <message>
        <source>Chaîne introuvable sur le serveur (404)</source>
        <translation>Canale non trovato sul server (404)</translation>
    </message>
    <message>
        <source>Accès refusé par le serveur</source>
        <translation>Accesso negato dal server</translation>
    </message>
    <message>
        <source>Le serveur est en panne</source>
        <translation>Il server è guasto</translation>
    </message>
    <message>
        <source>Le serveur a refusé la demande</source>
        <translation>Il server ha rifiutato la richiesta</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas</source>
        <translation>Il server non risponde</translation>
    </message>
    <message>
        <source>TV / Radio</source>
        <translation>TV / Radio</translation>
    </message>
    <message>
        <source>Films</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animazioni</translation>
    </message>
    <message>
        <source>Coupées aussi quand le système demande moins d’animations</source>
        <translation>Disattivate anche quando il sistema chiede meno animazioni</translation>
    </message>
    <message>
        <source>Aucun trousseau de mots de passe sur cet ordinateur : le mot de passe sera demandé à chaque démarrage</source>
        <translation>Nessun portachiavi di password su questo computer: la password verrà chiesta a ogni avvio</translation>
    </message>
    <message>
        <source>Mot de passe à saisir</source>
        <translation>Password da inserire</translation>
    </message>
    <message>
        <source>Compte refusé : vérifie l’utilisateur et le mot de passe.</source>
        <translation>Account rifiutato: controlla nome utente e password.</translation>
    </message>
    <message>
        <source>Abonnement expiré le %1.</source>
        <translation>Abbonamento scaduto il %1.</translation>
    </message>
    <message>
        <source>Abonnement expiré.</source>
        <translation>Abbonamento scaduto.</translation>
    </message>
    <message>
        <source>Limite de connexions du compte atteinte (%1) : les chaînes peuvent être refusées.</source>
        <translation>Limite di connessioni dell&apos;account raggiunto (%1): i canali potrebbero essere rifiutati.</translation>
    </message>
    <message>
        <source>Réponse illisible : ce serveur ne répond pas comme un serveur Xtream.</source>
        <translation>Risposta illeggibile: questo server non risponde come un server Xtream.</translation>
    </message>
    <message>
        <source>Liste des chaînes illisible.</source>
        <translation>Elenco dei canali illeggibile.</translation>
    </message>
    <message>
        <source>Aucune chaîne sur ce compte.</source>
        <translation>Nessun canale su questo account.</translation>
    </message>
    <message>
        <source>Page web reçue au lieu d’une playlist : vérifie l’adresse.</source>
        <translation>Ricevuta una pagina web invece di una playlist: controlla l&apos;indirizzo.</translation>
    </message>
    <message>
        <source>Fichier vide : le serveur n’a rien envoyé.</source>
        <translation>File vuoto: il server non ha inviato nulla.</translation>
    </message>
    <message>
        <source>Playlist vide : aucune chaîne.</source>
        <translation>Playlist vuota: nessun canale.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une playlist M3U.</source>
        <translation>Questo file non è una playlist M3U.</translation>
    </message>
    <message>
        <source>Le serveur a répondu HTTP %1.</source>
        <translation>Il server ha risposto HTTP %1.</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas (délai dépassé).</source>
        <translation>Il server non risponde (tempo scaduto).</translation>
    </message>
    <message>
        <source>Serveur introuvable : vérifie l’adresse.</source>
        <translation>Server non trovato: controlla l&apos;indirizzo.</translation>
    </message>
    <message>
        <source>Serveur injoignable : vérifie la connexion réseau.</source>
        <translation>Server irraggiungibile: controlla la connessione di rete.</translation>
    </message>
    <message>
        <source>Connexion refusée : aucun service à cette adresse et ce port.</source>
        <translation>Connessione rifiutata: nessun servizio a questo indirizzo e porta.</translation>
    </message>
    <message>
        <source>Certificat du serveur refusé : connexion sécurisée impossible.</source>
        <translation>Certificato del server rifiutato: connessione sicura impossibile.</translation>
    </message>
    <message>
        <source>Connexion coupée par le serveur.</source>
        <translation>Connessione interrotta dal server.</translation>
    </message>
    <message>
        <source>Adresse invalide.</source>
        <translation>Indirizzo non valido.</translation>
    </message>
    <message>
        <source>Réponse du serveur trop volumineuse.</source>
        <translation>Risposta del server troppo grande.</translation>
    </message>
    <message>
        <source>Erreur réseau.</source>
        <translation>Errore di rete.</translation>
    </message>
    <message>
        <source>Réponse du serveur illisible.</source>
        <translation>Risposta del server illeggibile.</translation>
    </message>
    <message>
        <source>Chargement impossible.</source>
        <translation>Caricamento impossibile.</translation>
    </message>
    <message>
        <source>Lien d’export Xtream : il sera enregistré comme serveur Xtream, avec son utilisateur et son mot de passe.</source>
        <translation>Link di esportazione Xtream: sarà salvato come server Xtream, con nome utente e password.</translation>
    </message>
    <message>
        <source>Actualisation impossible : %1</source>
        <translation>Aggiornamento impossibile: %1</translation>
    </message>
    <message>
        <source>Épisode suivant dans %1 s</source>
        <translation>Prossimo episodio tra %1 s</translation>
    </message>
    <message>
        <source>Fin de la lecture</source>
        <translation>Riproduzione terminata</translation>
    </message>
    <message>
        <source>Lire maintenant</source>
        <translation>Riproduci ora</translation>
    </message>
    <message>
        <source>Revoir</source>
        <translation>Guarda di nuovo</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Vu en dernier</source>
        <translation>Visto per ultimo</translation>
    </message>
    <message>
        <source>Son coupé</source>
        <translation>Audio disattivato</translation>
    </message>
    <message>
        <source>Lecture en cours</source>
        <translation>Riproduzione in corso</translation>
    </message>
</context>
</TS>
