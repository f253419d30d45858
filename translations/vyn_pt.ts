<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="fr">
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
        <translation>↑ ↓  Navegar     OK  Selecionar     Voltar  Fechar</translation>
    </message>
    <message>
        <source>Code PIN (4 à 8 chiffres)</source>
        <translation>Código PIN (4 a 8 dígitos)</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>MAINTENANT</source>
        <translation>AGORA</translation>
    </message>
    <message>
        <source>ENSUITE</source>
        <translation>A SEGUIR</translation>
    </message>
    <message>
        <source>CH+ / CH−  ou  Page ↑ / Page ↓  Changer de chaîne</source>
        <translation>CH+ / CH−  ou  Page ↑ / Page ↓  Mudar de canal</translation>
    </message>
    <message>
        <source>Format de l’image</source>
        <translation>Formato da imagem</translation>
    </message>
    <message>
        <source>Sous-titres</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Désactivés</source>
        <translation>Desativadas</translation>
    </message>
    <message>
        <source>Pistes audio</source>
        <translation>Faixas de áudio</translation>
    </message>
    <message>
        <source>Aucune piste audio disponible</source>
        <translation>Nenhuma faixa de áudio disponível</translation>
    </message>
    <message>
        <source>Lecture impossible</source>
        <translation>Não foi possível reproduzir</translation>
    </message>
    <message>
        <source>EN DIRECT</source>
        <translation>EM DIRETO</translation>
    </message>
    <message>
        <source>Retour à la liste</source>
        <translation>Voltar à lista</translation>
    </message>
    <message>
        <source>Catégories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Sans catégorie</source>
        <translation>Sem categoria</translation>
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
        <translation>Episódios</translation>
    </message>
    <message>
        <source>Aucun épisode</source>
        <translation>Nenhum episódio</translation>
    </message>
    <message>
        <source>LIRE L’ÉPISODE</source>
        <translation>REPRODUZIR EPISÓDIO</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Pesquisa</translation>
    </message>
    <message>
        <source>Rechercher un titre</source>
        <translation>Pesquisar um título</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>RECHERCHE</source>
        <translation>PESQUISA</translation>
    </message>
    <message>
        <source>CONTENU</source>
        <translation>CONTEÚDO</translation>
    </message>
    <message>
        <source>Chargement impossible</source>
        <translation>Não foi possível carregar</translation>
    </message>
    <message>
        <source>Aucun résultat</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>LIRE</source>
        <translation>REPRODUZIR</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Chaînes</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Aucune playlist chargée</source>
        <translation>Nenhuma lista carregada</translation>
    </message>
    <message>
        <source>CONFIGURATION DE LA PLAYLIST</source>
        <translation>CONFIGURAÇÃO DA LISTA</translation>
    </message>
    <message>
        <source>Navigation télécommande : OK sur chaque champ passe automatiquement au suivant.</source>
        <translation>Navegação com comando: OK em cada campo passa ao seguinte.</translation>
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
        <translation>A LIGAR…</translation>
    </message>
    <message>
        <source>VALIDER ET CHARGER</source>
        <translation>VALIDAR E CARREGAR</translation>
    </message>
    <message>
        <source>EN LECTURE</source>
        <translation>A REPRODUZIR</translation>
    </message>
    <message>
        <source>OK sur une station pour écouter</source>
        <translation>OK numa estação para ouvir</translation>
    </message>
    <message>
        <source>Langue de l’interface</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>BIENVENUE</source>
        <translation>BEM-VINDO</translation>
    </message>
    <message>
        <source>Votre univers, simplement.</source>
        <translation>O seu universo, simplesmente.</translation>
    </message>
    <message>
        <source>PLAYLIST</source>
        <translation>LISTA DE REPRODUÇÃO</translation>
    </message>
    <message>
        <source>ACTUALISATION...</source>
        <translation>ATUALIZANDO...</translation>
    </message>
    <message>
        <source>ACTUALISER</source>
        <translation>ATUALIZAR</translation>
    </message>
    <message>
        <source>LANGUE</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>PARAMÈTRES</source>
        <translation>DEFINIÇÕES</translation>
    </message>
    <message>
        <source>QUITTER</source>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>SIMPLE  •  PUISSANT  •  ÉLÉGANT</source>
        <translation>SIMPLES  •  PODEROSO  •  ELEGANTE</translation>
    </message>
    <message>
        <source>Chargement…</source>
        <translation>A carregar…</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune liste de lecture ni aucun contenu multimédia.</source>
        <translation>O VYN Player não fornece listas de reprodução nem conteúdos multimédia.</translation>
    </message>
    <message>
        <source>Pas de sortie audio</source>
        <translation>Sem saída de áudio</translation>
    </message>
    <message>
        <source>Épisode</source>
        <translation>Episódio</translation>
    </message>
    <message>
        <source>Aucun résumé disponible.</source>
        <translation>Nenhum resumo disponível.</translation>
    </message>
    <message>
        <source>Contrôle parental</source>
        <translation>Controlo parental</translation>
    </message>
    <message>
        <source>Code incorrect</source>
        <translation>Código incorreto</translation>
    </message>
    <message>
        <source>FILM</source>
        <translation>FILME</translation>
    </message>
    <message>
        <source>SÉRIE</source>
        <translation>SÉRIE</translation>
    </message>
    <message>
        <source>ÉPISODE</source>
        <translation>EPISÓDIO</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Remplir</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>Étirer</source>
        <translation>Esticar</translation>
    </message>
    <message>
        <source>Piste audio</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>Piste</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>Pistes indisponibles pour ce flux</source>
        <translation>Faixas indisponíveis para esta transmissão</translation>
    </message>
    <message>
        <source>Flux indisponible. Retour pour réessayer.</source>
        <translation>Transmissão indisponível. Voltar para tentar de novo.</translation>
    </message>
    <message>
        <source>Impossible de charger les épisodes</source>
        <translation>Não foi possível carregar os episódios</translation>
    </message>
    <message>
        <source>Épisode indisponible</source>
        <translation>Episódio indisponível</translation>
    </message>
    <message>
        <source>Film indisponible</source>
        <translation>Filme indisponível</translation>
    </message>
    <message>
        <source>Effacer l’historique ?</source>
        <translation>Limpar o histórico?</translation>
    </message>
    <message>
        <source>Catalogues actualisés</source>
        <translation>Catálogos atualizados</translation>
    </message>
    <message>
        <source>Échec partiel</source>
        <translation>Falha parcial</translation>
    </message>
    <message>
        <source>Actualisation impossible : vérifie la playlist et la connexion</source>
        <translation>Não foi possível atualizar: verifique a lista e a ligação</translation>
    </message>
    <message>
        <source>Flux indisponible</source>
        <translation>Transmissão indisponível</translation>
    </message>
    <message>
        <source>FILMS</source>
        <translation>FILMES</translation>
    </message>
    <message>
        <source>Aucun film dans cette catégorie</source>
        <translation>Nenhum filme nesta categoria</translation>
    </message>
    <message>
        <source>Aucun film</source>
        <translation>Nenhum filme</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Nom de la playlist</source>
        <translation>Nome da lista</translation>
    </message>
    <message>
        <source>URL du serveur</source>
        <translation>URL do servidor</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>URL M3U</source>
        <translation>URL M3U</translation>
    </message>
    <message>
        <source>RADIO</source>
        <translation>RÁDIO</translation>
    </message>
    <message>
        <source>Aucune station</source>
        <translation>Nenhuma estação</translation>
    </message>
    <message>
        <source>Lecture / pause</source>
        <translation>Reproduzir / pausa</translation>
    </message>
    <message>
        <source>SÉRIES</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>Aucune série dans cette catégorie</source>
        <translation>Nenhuma série nesta categoria</translation>
    </message>
    <message>
        <source>Aucune série</source>
        <translation>Nenhuma série</translation>
    </message>
    <message>
        <source>Regarder les chaînes
en direct</source>
        <translation>Ver os canais
em direto</translation>
    </message>
    <message>
        <source>Parcourir vos films
et vidéos</source>
        <translation>Explorar os seus filmes
e vídeos</translation>
    </message>
    <message>
        <source>Saisons, épisodes
et reprise</source>
        <translation>Temporadas, episódios
e retoma</translation>
    </message>
    <message>
        <source>Écouter vos stations
et flux audio</source>
        <translation>Ouvir as suas estações
e fluxos de áudio</translation>
    </message>
    <message>
        <source>Aucune playlist configurée</source>
        <translation>Nenhuma lista configurada</translation>
    </message>
    <message>
        <source>Séries</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Tous les films</source>
        <translation>Todos os filmes</translation>
    </message>
    <message>
        <source>Toutes les séries</source>
        <translation>Todas as séries</translation>
    </message>
    <message>
        <source>Quitter VYN Player ?</source>
        <translation>Sair do VYN Player?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment fermer l’application ?</source>
        <translation>Quer mesmo fechar a aplicação?</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Enregistrement impossible</source>
        <translation>Não foi possível guardar</translation>
    </message>
    <message>
        <source>Toutes les chaînes</source>
        <translation>Todos os canais</translation>
    </message>
    <message>
        <source>OK sur une chaîne pour lancer la preview</source>
        <translation>OK num canal para iniciar a pré-visualização</translation>
    </message>
    <message>
        <source>Utilise le bouton plein écran pour ouvrir le lecteur VYN.</source>
        <translation>Use o botão de ecrã inteiro para abrir o leitor VYN.</translation>
    </message>
    <message>
        <source>Sélectionne une chaîne. Les informations restent juste sous la preview.</source>
        <translation>Selecione um canal. As informações ficam por baixo da pré-visualização.</translation>
    </message>
    <message>
        <source>Mot de passe introuvable dans le trousseau</source>
        <translation>Palavra-passe não encontrada no porta-chaves</translation>
    </message>
    <message>
        <source>Mot de passe non enregistré dans le trousseau</source>
        <translation>Palavra-passe não guardada no porta-chaves</translation>
    </message>
    <message>
        <source>Playlist enregistrée</source>
        <translation>Lista guardada</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>A ligar…</translation>
    </message>
    <message>
        <source>Échec de connexion</source>
        <translation>Falha na ligação</translation>
    </message>
    <message>
        <source>Aucune catégorie Radio détectée sur ce serveur</source>
        <translation>Nenhuma categoria de rádio encontrada neste servidor</translation>
    </message>
    <message>
        <source>Lecture radio impossible</source>
        <translation>Não é possível reproduzir a rádio</translation>
    </message>
    <message>
        <source>Aucune sortie audio sur cet ordinateur : la radio ne peut pas être écoutée</source>
        <translation>Sem saída de áudio neste computador: não é possível ouvir a rádio</translation>
    </message>
    <message>
        <source>Toutes les radios</source>
        <translation>Todas as rádios</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reprodução</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Reprodução</translation>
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
        <translation>Configurar a lista de reprodução</translation>
    </message>
    <message>
        <source>Actualisation automatique</source>
        <translation>Atualização automática</translation>
    </message>
    <message>
        <source>Tous les 4 jours ou sur demande</source>
        <translation>Ao iniciar e a cada 96 horas</translation>
    </message>
    <message>
        <source>Actualiser maintenant</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Focus TV renforcé</source>
        <translation>Foco TV reforçado</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Meilleure qualité</source>
        <translation>Melhor qualidade</translation>
    </message>
    <message>
        <source>Économie de données</source>
        <translation>Poupança de dados</translation>
    </message>
    <message>
        <source>Lecteur</source>
        <translation>Leitor</translation>
    </message>
    <message>
        <source>Qualité TV</source>
        <translation>Qualidade de TV</translation>
    </message>
    <message>
        <source>Langue audio préférée</source>
        <translation>Idioma de áudio preferido</translation>
    </message>
    <message>
        <source>Vitesse des films</source>
        <translation>Velocidade dos filmes</translation>
    </message>
    <message>
        <source>Actif : PIN requis avant lecture</source>
        <translation>Ativo: PIN necessário antes da reprodução</translation>
    </message>
    <message>
        <source>Désactivé</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Verrouiller maintenant</source>
        <translation>Bloquear agora</translation>
    </message>
    <message>
        <source>Redemander le PIN à la prochaine lecture</source>
        <translation>Pedir o PIN na próxima reprodução</translation>
    </message>
    <message>
        <source>Vider le cache</source>
        <translation>Limpar a cache</translation>
    </message>
    <message>
        <source>Conserver la playlist et les favoris</source>
        <translation>Manter a lista e os favoritos</translation>
    </message>
    <message>
        <source>Configuration d’usine</source>
        <translation>Configuração de fábrica</translation>
    </message>
    <message>
        <source>Supprimer réglages, playlist, favoris et historique</source>
        <translation>Eliminar definições, lista, favoritos e histórico</translation>
    </message>
    <message>
        <source>Contenu</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune playlist ni contenu multimédia.</source>
        <translation>O VYN Player não fornece listas de reprodução nem conteúdos multimédia.</translation>
    </message>
    <message>
        <source>Opération impossible. Vérifie la connexion et réessaie.</source>
        <translation>Operação impossível. Verifique a ligação e tente de novo.</translation>
    </message>
    <message>
        <source>Verrouillé</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Créer un code parental</source>
        <translation>Criar um código parental</translation>
    </message>
    <message>
        <source>Confirmer le code</source>
        <translation>Confirmar o código</translation>
    </message>
    <message>
        <source>Les codes ne correspondent pas</source>
        <translation>Os códigos não coincidem</translation>
    </message>
    <message>
        <source>Vider le cache ?</source>
        <translation>Limpar a cache?</translation>
    </message>
    <message>
        <source>Cache supprimé</source>
        <translation>Cache limpa</translation>
    </message>
    <message>
        <source>Supprimer toutes les données VYN Player ?</source>
        <translation>Eliminar todos os dados do VYN Player?</translation>
    </message>
    <message>
        <source>Aucune playlist</source>
        <translation>Nenhuma lista de reprodução</translation>
    </message>
    <message>
        <source>Aucune source configurée</source>
        <translation>Nenhuma fonte configurada</translation>
    </message>
    <message>
        <source>DIRECT</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>Aucune chaîne</source>
        <translation>Nenhum canal</translation>
    </message>
    <message>
        <source>Ex. Maison</source>
        <translation>Ex. Casa</translation>
    </message>
    <message>
        <source>XTREAM CODES</source>
        <translation>XTREAM CODES</translation>
    </message>
    <message>
        <source>Serveur + utilisateur + mot de passe</source>
        <translation>Servidor + utilizador + palavra-passe</translation>
    </message>
    <message>
        <source>M3U / URL</source>
        <translation>M3U / URL</translation>
    </message>
    <message>
        <source>Lien direct vers une playlist</source>
        <translation>Ligação direta para uma lista</translation>
    </message>
    <message>
        <source>http://serveur:port</source>
        <translation>http://servidor:porta</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>nom d’utilisateur</source>
        <translation>nome de utilizador</translation>
    </message>
    <message>
        <source>mot de passe</source>
        <translation>palavra-passe</translation>
    </message>
    <message>
        <source>http://serveur/get.php?...</source>
        <translation>http://servidor/get.php?...</translation>
    </message>
    <message>
        <source>EN PAUSE</source>
        <translation>EM PAUSA</translation>
    </message>
    <message>
        <source>TV • Films • Séries • Radio</source>
        <translation>TV • Filmes • Séries • Rádio</translation>
    </message>
    <message>
        <source>CLASSIQUE VYN</source>
        <translation>VYN CLÁSSICO</translation>
    </message>
    <message>
        <source>Noir et or · intégré</source>
        <translation>Preto e dourado · integrado</translation>
    </message>
    <message>
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message>
        <source>Version …</source>
        <translation>Versão …</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Données locales</source>
        <translation>Dados locais</translation>
    </message>
    <message>
        <source>Les playlists, favoris, réglages et historiques sont enregistrés sur cet ordinateur dans un espace propre à Zora.
Les serveurs de playlists, images et médias que vous configurez reçoivent les requêtes nécessaires à la lecture. Aucun contenu n’est fourni.</source>
        <translation>As listas, favoritos, definições e históricos são guardados neste computador num espaço próprio do Zora.
Os servidores de listas, imagens e multimédia que configurar recebem os pedidos necessários à reprodução. Nenhum conteúdo é fornecido.</translation>
    </message>
    <message>
        <source>Non testé</source>
        <translation>Não testada</translation>
    </message>
    <message>
        <source>%1 chaînes • %2 catégories chargées</source>
        <translation>%1 canais • %2 categorias carregadas</translation>
    </message>
    <message>
        <source>Connexion OK : %1 chaînes chargées</source>
        <translation>Ligação OK: %1 canais carregados</translation>
    </message>
    <message>
        <source>Supprimer la playlist ?</source>
        <translation>Eliminar a lista?</translation>
    </message>
    <message>
        <source>Les identifiants et les chaînes enregistrés sur cet appareil seront effacés.</source>
        <translation>As credenciais e os canais guardados neste dispositivo serão apagados.</translation>
    </message>
    <message>
        <source>Playlist supprimée</source>
        <translation>Lista eliminada</translation>
    </message>
    <message>
        <source>Le démarrage a échoué. Fermez puis relancez VYN. Vos données sont conservées.</source>
        <translation>O arranque falhou. Feche e volte a abrir o VYN. Os seus dados são mantidos.</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Reconectando…</translation>
    </message>
    <message>
        <source>Le flux ne peut pas être lu</source>
        <translation>Não é possível reproduzir a transmissão</translation>
    </message>
    <message>
        <source>Le flux s’est interrompu</source>
        <translation>A transmissão foi interrompida</translation>
    </message>
    <message>
        <source>Sources indisponibles. Nouvelle tentative automatique…</source>
        <translation>Fontes indisponíveis. Nova tentativa automática…</translation>
    </message>
    <message>
        <source>Aucune image reçue</source>
        <translation>Nenhuma imagem recebida</translation>
    </message>
    <message>
        <source>Serveur introuvable</source>
        <translation>Servidor não encontrado</translation>
    </message>
    <message>
        <source>Connexion refusée par le serveur</source>
        <translation>Ligação recusada pelo servidor</translation>
    </message>
    <message>
        <source>Chaîne introuvable sur le serveur (404)</source>
        <translation>Canal não encontrado no servidor (404)</translation>
    </message>
    <message>
        <source>Accès refusé par le serveur</source>
        <translation>Acesso negado pelo servidor</translation>
    </message>
    <message>
        <source>Le serveur est en panne</source>
        <translation>O servidor está com avaria</translation>
    </message>
    <message>
        <source>Le serveur a refusé la demande</source>
        <translation>O servidor recusou o pedido</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas</source>
        <translation>O servidor não responde</translation>
    </message>
    <message>
        <source>TV / Radio</source>
        <translation>TV / Rádio</translation>
    </message>
    <message>
        <source>Films</source>
        <translation>Filmes</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animações</translation>
    </message>
    <message>
        <source>Coupées aussi quand le système demande moins d’animations</source>
        <translation>Desativadas também quando o sistema pede menos animações</translation>
    </message>
    <message>
        <source>Aucun trousseau de mots de passe sur cet ordinateur : le mot de passe sera demandé à chaque démarrage</source>
        <translation>Nenhum porta-chaves de palavras-passe neste computador: a palavra-passe será pedida em cada arranque</translation>
    </message>
    <message>
        <source>Mot de passe à saisir</source>
        <translation>Palavra-passe a introduzir</translation>
    </message>
    <message>
        <source>Compte refusé : vérifie l’utilisateur et le mot de passe.</source>
        <translation>Conta recusada: verifique o utilizador e a palavra-passe.</translation>
    </message>
    <message>
        <source>Abonnement expiré le %1.</source>
        <translation>Subscrição expirada em %1.</translation>
    </message>
    <message>
        <source>Abonnement expiré.</source>
        <translation>Subscrição expirada.</translation>
    </message>
    <message>
        <source>Limite de connexions du compte atteinte (%1) : les chaînes peuvent être refusées.</source>
        <translation>Limite de ligações da conta atingido (%1): os canais podem ser recusados.</translation>
    </message>
    <message>
        <source>Réponse illisible : ce serveur ne répond pas comme un serveur Xtream.</source>
        <translation>Resposta ilegível: este servidor não responde como um servidor Xtream.</translation>
    </message>
    <message>
        <source>Liste des chaînes illisible.</source>
        <translation>Lista de canais ilegível.</translation>
    </message>
    <message>
        <source>Aucune chaîne sur ce compte.</source>
        <translation>Nenhum canal nesta conta.</translation>
    </message>
    <message>
        <source>Page web reçue au lieu d’une playlist : vérifie l’adresse.</source>
        <translation>Foi recebida uma página web em vez de uma playlist: verifique o endereço.</translation>
    </message>
    <message>
        <source>Fichier vide : le serveur n’a rien envoyé.</source>
        <translation>Ficheiro vazio: o servidor não enviou nada.</translation>
    </message>
    <message>
        <source>Playlist vide : aucune chaîne.</source>
        <translation>Playlist vazia: nenhum canal.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une playlist M3U.</source>
        <translation>Este ficheiro não é uma playlist M3U.</translation>
    </message>
    <message>
        <source>Le serveur a répondu HTTP %1.</source>
        <translation>O servidor respondeu HTTP %1.</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas (délai dépassé).</source>
        <translation>O servidor não responde (tempo esgotado).</translation>
    </message>
    <message>
        <source>Serveur introuvable : vérifie l’adresse.</source>
        <translation>Servidor não encontrado: verifique o endereço.</translation>
    </message>
    <message>
        <source>Serveur injoignable : vérifie la connexion réseau.</source>
        <translation>Servidor inacessível: verifique a ligação de rede.</translation>
    </message>
    <message>
        <source>Connexion refusée : aucun service à cette adresse et ce port.</source>
        <translation>Ligação recusada: nenhum serviço neste endereço e porta.</translation>
    </message>
    <message>
        <source>Certificat du serveur refusé : connexion sécurisée impossible.</source>
        <translation>Certificado do servidor recusado: ligação segura impossível.</translation>
    </message>
    <message>
        <source>Connexion coupée par le serveur.</source>
        <translation>Ligação cortada pelo servidor.</translation>
    </message>
    <message>
        <source>Adresse invalide.</source>
        <translation>Endereço inválido.</translation>
    </message>
    <message>
        <source>Réponse du serveur trop volumineuse.</source>
        <translation>Resposta do servidor demasiado grande.</translation>
    </message>
    <message>
        <source>Erreur réseau.</source>
        <translation>Erro de rede.</translation>
    </message>
    <message>
        <source>Réponse du serveur illisible.</source>
        <translation>Resposta do servidor ilegível.</translation>
    </message>
    <message>
        <source>Chargement impossible.</source>
        <translation>Não foi possível carregar.</translation>
    </message>
    <message>
        <source>Lien d’export Xtream : il sera enregistré comme serveur Xtream, avec son utilisateur et son mot de passe.</source>
        <translation>Ligação de exportação Xtream: será guardada como servidor Xtream, com o utilizador e a palavra-passe.</translation>
    </message>
    <message>
        <source>Actualisation impossible : %1</source>
        <translation>Não foi possível atualizar: %1</translation>
    </message>
    <message>
        <source>Épisode suivant dans %1 s</source>
        <translation>Próximo episódio em %1 s</translation>
    </message>
    <message>
        <source>Fin de la lecture</source>
        <translation>Reprodução terminada</translation>
    </message>
    <message>
        <source>Lire maintenant</source>
        <translation>Reproduzir agora</translation>
    </message>
    <message>
        <source>Revoir</source>
        <translation>Ver novamente</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Vu en dernier</source>
        <translation>Visto por último</translation>
    </message>
    <message>
        <source>Son coupé</source>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Lecture en cours</source>
        <translation>Reprodução em curso</translation>
    </message>
</context>
</TS>
