<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="fr">
<context>
    <name>Vyn</name>
    <message>
        <source>Annuler</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>↑ ↓  Naviguer     OK  Sélectionner     Retour  Fermer</source>
        <translation>↑ ↓  이동     OK  선택     뒤로  닫기</translation>
    </message>
    <message>
        <source>Code PIN (4 à 8 chiffres)</source>
        <translation>PIN 코드 (4~8자리)</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>MAINTENANT</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>ENSUITE</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>CH+ / CH−  ou  Page ↑ / Page ↓  Changer de chaîne</source>
        <translation>CH+ / CH−  또는  Page ↑ / Page ↓  채널 변경</translation>
    </message>
    <message>
        <source>Format de l’image</source>
        <translation>화면 비율</translation>
    </message>
    <message>
        <source>Sous-titres</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>Désactivés</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Pistes audio</source>
        <translation>오디오 트랙</translation>
    </message>
    <message>
        <source>Aucune piste audio disponible</source>
        <translation>사용할 수 있는 오디오 트랙이 없습니다</translation>
    </message>
    <message>
        <source>Lecture impossible</source>
        <translation>재생할 수 없음</translation>
    </message>
    <message>
        <source>EN DIRECT</source>
        <translation>생방송</translation>
    </message>
    <message>
        <source>Retour à la liste</source>
        <translation>목록으로 돌아가기</translation>
    </message>
    <message>
        <source>Catégories</source>
        <translation>카테고리</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>신작</translation>
    </message>
    <message>
        <source>Sans catégorie</source>
        <translation>카테고리 없음</translation>
    </message>
    <message>
        <source>Saisons</source>
        <translation>시즌</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>시즌</translation>
    </message>
    <message>
        <source>Épisodes</source>
        <translation>에피소드</translation>
    </message>
    <message>
        <source>Aucun épisode</source>
        <translation>에피소드 없음</translation>
    </message>
    <message>
        <source>LIRE L’ÉPISODE</source>
        <translation>에피소드 재생</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Rechercher un titre</source>
        <translation>제목 검색</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>RECHERCHE</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>CONTENU</source>
        <translation>콘텐츠</translation>
    </message>
    <message>
        <source>Chargement impossible</source>
        <translation>불러올 수 없음</translation>
    </message>
    <message>
        <source>Aucun résultat</source>
        <translation>결과 없음</translation>
    </message>
    <message>
        <source>LIRE</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Chaînes</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Aucune playlist chargée</source>
        <translation>불러온 재생 목록이 없습니다</translation>
    </message>
    <message>
        <source>CONFIGURATION DE LA PLAYLIST</source>
        <translation>재생 목록 설정</translation>
    </message>
    <message>
        <source>Navigation télécommande : OK sur chaque champ passe automatiquement au suivant.</source>
        <translation>리모컨 탐색: 각 칸에서 OK를 누르면 다음 칸으로 이동합니다.</translation>
    </message>
    <message>
        <source>SUPPRIMER</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>ENREGISTRER</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>CONNEXION…</source>
        <translation>연결 중…</translation>
    </message>
    <message>
        <source>VALIDER ET CHARGER</source>
        <translation>확인 후 불러오기</translation>
    </message>
    <message>
        <source>EN LECTURE</source>
        <translation>재생 중</translation>
    </message>
    <message>
        <source>OK sur une station pour écouter</source>
        <translation>방송국에서 OK를 눌러 듣기</translation>
    </message>
    <message>
        <source>Langue de l’interface</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message>
        <source>BIENVENUE</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Votre univers, simplement.</source>
        <translation>당신의 세상을, 간편하게.</translation>
    </message>
    <message>
        <source>PLAYLIST</source>
        <translation>재생목록</translation>
    </message>
    <message>
        <source>ACTUALISATION...</source>
        <translation>새로 고치는 중...</translation>
    </message>
    <message>
        <source>ACTUALISER</source>
        <translation>새로고침</translation>
    </message>
    <message>
        <source>LANGUE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>PARAMÈTRES</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>QUITTER</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>SIMPLE  •  PUISSANT  •  ÉLÉGANT</source>
        <translation>간편함  •  강력함  •  우아함</translation>
    </message>
    <message>
        <source>Chargement…</source>
        <translation>불러오는 중…</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune liste de lecture ni aucun contenu multimédia.</source>
        <translation>VYN Player는 재생 목록이나 미디어 콘텐츠를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>Pas de sortie audio</source>
        <translation>오디오 출력 없음</translation>
    </message>
    <message>
        <source>Épisode</source>
        <translation>에피소드</translation>
    </message>
    <message>
        <source>Aucun résumé disponible.</source>
        <translation>줄거리가 없습니다.</translation>
    </message>
    <message>
        <source>Contrôle parental</source>
        <translation>자녀 보호</translation>
    </message>
    <message>
        <source>Code incorrect</source>
        <translation>잘못된 코드</translation>
    </message>
    <message>
        <source>FILM</source>
        <translation>영화</translation>
    </message>
    <message>
        <source>SÉRIE</source>
        <translation>시리즈</translation>
    </message>
    <message>
        <source>ÉPISODE</source>
        <translation>에피소드</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Remplir</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>Étirer</source>
        <translation>늘이기</translation>
    </message>
    <message>
        <source>Piste audio</source>
        <translation>오디오 트랙</translation>
    </message>
    <message>
        <source>Piste</source>
        <translation>트랙</translation>
    </message>
    <message>
        <source>Pistes indisponibles pour ce flux</source>
        <translation>이 스트림의 트랙을 사용할 수 없음</translation>
    </message>
    <message>
        <source>Flux indisponible. Retour pour réessayer.</source>
        <translation>스트림을 사용할 수 없습니다. 뒤로를 눌러 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Impossible de charger les épisodes</source>
        <translation>에피소드를 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>Épisode indisponible</source>
        <translation>에피소드를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Film indisponible</source>
        <translation>영화를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Effacer l’historique ?</source>
        <translation>기록을 지울까요?</translation>
    </message>
    <message>
        <source>Catalogues actualisés</source>
        <translation>카탈로그를 새로 고쳤습니다</translation>
    </message>
    <message>
        <source>Échec partiel</source>
        <translation>일부 실패</translation>
    </message>
    <message>
        <source>Actualisation impossible : vérifie la playlist et la connexion</source>
        <translation>새로 고칠 수 없음: 재생 목록과 연결을 확인하세요</translation>
    </message>
    <message>
        <source>Flux indisponible</source>
        <translation>스트림을 사용할 수 없음</translation>
    </message>
    <message>
        <source>FILMS</source>
        <translation>영화</translation>
    </message>
    <message>
        <source>Aucun film dans cette catégorie</source>
        <translation>이 카테고리에 영화가 없습니다</translation>
    </message>
    <message>
        <source>Aucun film</source>
        <translation>영화 없음</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Nom de la playlist</source>
        <translation>재생목록 이름</translation>
    </message>
    <message>
        <source>URL du serveur</source>
        <translation>서버 URL</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>URL M3U</source>
        <translation>M3U URL</translation>
    </message>
    <message>
        <source>RADIO</source>
        <translation>라디오</translation>
    </message>
    <message>
        <source>Aucune station</source>
        <translation>방송국 없음</translation>
    </message>
    <message>
        <source>Lecture / pause</source>
        <translation>재생 / 일시정지</translation>
    </message>
    <message>
        <source>SÉRIES</source>
        <translation>시리즈</translation>
    </message>
    <message>
        <source>Aucune série dans cette catégorie</source>
        <translation>이 카테고리에 시리즈가 없습니다</translation>
    </message>
    <message>
        <source>Aucune série</source>
        <translation>시리즈 없음</translation>
    </message>
    <message>
        <source>Regarder les chaînes
en direct</source>
        <translation>채널을
실시간으로 시청</translation>
    </message>
    <message>
        <source>Parcourir vos films
et vidéos</source>
        <translation>영화와
동영상 둘러보기</translation>
    </message>
    <message>
        <source>Saisons, épisodes
et reprise</source>
        <translation>시즌, 에피소드
및 이어보기</translation>
    </message>
    <message>
        <source>Écouter vos stations
et flux audio</source>
        <translation>방송국과
오디오 스트림 듣기</translation>
    </message>
    <message>
        <source>Aucune playlist configurée</source>
        <translation>설정된 재생목록 없음</translation>
    </message>
    <message>
        <source>Séries</source>
        <translation>시리즈</translation>
    </message>
    <message>
        <source>Tous les films</source>
        <translation>모든 영화</translation>
    </message>
    <message>
        <source>Toutes les séries</source>
        <translation>모든 시리즈</translation>
    </message>
    <message>
        <source>Quitter VYN Player ?</source>
        <translation>VYN Player를 종료할까요?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment fermer l’application ?</source>
        <translation>앱을 정말 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Enregistrement impossible</source>
        <translation>저장할 수 없음</translation>
    </message>
    <message>
        <source>Toutes les chaînes</source>
        <translation>모든 채널</translation>
    </message>
    <message>
        <source>OK sur une chaîne pour lancer la preview</source>
        <translation>채널에서 OK를 눌러 미리 보기</translation>
    </message>
    <message>
        <source>Utilise le bouton plein écran pour ouvrir le lecteur VYN.</source>
        <translation>전체 화면 버튼으로 VYN 플레이어를 여세요.</translation>
    </message>
    <message>
        <source>Sélectionne une chaîne. Les informations restent juste sous la preview.</source>
        <translation>채널을 선택하세요. 정보는 미리 보기 아래에 표시됩니다.</translation>
    </message>
    <message>
        <source>Mot de passe introuvable dans le trousseau</source>
        <translation>키체인에서 비밀번호를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Mot de passe non enregistré dans le trousseau</source>
        <translation>비밀번호가 키체인에 저장되지 않음</translation>
    </message>
    <message>
        <source>Playlist enregistrée</source>
        <translation>재생목록 저장됨</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>연결 중…</translation>
    </message>
    <message>
        <source>Échec de connexion</source>
        <translation>연결 실패</translation>
    </message>
    <message>
        <source>Aucune catégorie Radio détectée sur ce serveur</source>
        <translation>이 서버에서 라디오 카테고리를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Lecture radio impossible</source>
        <translation>라디오를 재생할 수 없습니다</translation>
    </message>
    <message>
        <source>Aucune sortie audio sur cet ordinateur : la radio ne peut pas être écoutée</source>
        <translation>이 컴퓨터에 오디오 출력이 없습니다: 라디오를 들을 수 없습니다</translation>
    </message>
    <message>
        <source>Toutes les radios</source>
        <translation>모든 라디오</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>재생목록</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Configurer la playlist</source>
        <translation>재생목록 설정</translation>
    </message>
    <message>
        <source>Actualisation automatique</source>
        <translation>자동 새로고침</translation>
    </message>
    <message>
        <source>Tous les 4 jours ou sur demande</source>
        <translation>시작 시 및 96시간마다</translation>
    </message>
    <message>
        <source>Actualiser maintenant</source>
        <translation>지금 새로고침</translation>
    </message>
    <message>
        <source>Focus TV renforcé</source>
        <translation>TV 포커스 강화</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Meilleure qualité</source>
        <translation>최고 화질</translation>
    </message>
    <message>
        <source>Économie de données</source>
        <translation>데이터 절약</translation>
    </message>
    <message>
        <source>Lecteur</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Qualité TV</source>
        <translation>TV 화질</translation>
    </message>
    <message>
        <source>Langue audio préférée</source>
        <translation>선호 오디오 언어</translation>
    </message>
    <message>
        <source>Vitesse des films</source>
        <translation>영화 재생 속도</translation>
    </message>
    <message>
        <source>Actif : PIN requis avant lecture</source>
        <translation>켜짐: 재생 전 PIN 필요</translation>
    </message>
    <message>
        <source>Désactivé</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Verrouiller maintenant</source>
        <translation>지금 잠금</translation>
    </message>
    <message>
        <source>Redemander le PIN à la prochaine lecture</source>
        <translation>다음 재생 때 PIN 다시 요청</translation>
    </message>
    <message>
        <source>Vider le cache</source>
        <translation>캐시 지우기</translation>
    </message>
    <message>
        <source>Conserver la playlist et les favoris</source>
        <translation>재생 목록과 즐겨찾기 유지</translation>
    </message>
    <message>
        <source>Configuration d’usine</source>
        <translation>공장 초기 설정</translation>
    </message>
    <message>
        <source>Supprimer réglages, playlist, favoris et historique</source>
        <translation>설정, 재생 목록, 즐겨찾기, 기록 삭제</translation>
    </message>
    <message>
        <source>Contenu</source>
        <translation>콘텐츠</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune playlist ni contenu multimédia.</source>
        <translation>VYN Player는 재생 목록이나 미디어 콘텐츠를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>Opération impossible. Vérifie la connexion et réessaie.</source>
        <translation>작업할 수 없습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Verrouillé</source>
        <translation>잠김</translation>
    </message>
    <message>
        <source>Créer un code parental</source>
        <translation>자녀 보호 코드 만들기</translation>
    </message>
    <message>
        <source>Confirmer le code</source>
        <translation>코드 확인</translation>
    </message>
    <message>
        <source>Les codes ne correspondent pas</source>
        <translation>코드가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Vider le cache ?</source>
        <translation>캐시를 지울까요?</translation>
    </message>
    <message>
        <source>Cache supprimé</source>
        <translation>캐시를 지웠습니다</translation>
    </message>
    <message>
        <source>Supprimer toutes les données VYN Player ?</source>
        <translation>VYN Player의 모든 데이터를 삭제할까요?</translation>
    </message>
    <message>
        <source>Aucune playlist</source>
        <translation>재생목록 없음</translation>
    </message>
    <message>
        <source>Aucune source configurée</source>
        <translation>설정된 소스 없음</translation>
    </message>
    <message>
        <source>DIRECT</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>Aucune chaîne</source>
        <translation>채널 없음</translation>
    </message>
    <message>
        <source>Ex. Maison</source>
        <translation>예: 집</translation>
    </message>
    <message>
        <source>XTREAM CODES</source>
        <translation>XTREAM CODES</translation>
    </message>
    <message>
        <source>Serveur + utilisateur + mot de passe</source>
        <translation>서버 + 사용자 이름 + 비밀번호</translation>
    </message>
    <message>
        <source>M3U / URL</source>
        <translation>M3U / URL</translation>
    </message>
    <message>
        <source>Lien direct vers une playlist</source>
        <translation>재생 목록 직접 링크</translation>
    </message>
    <message>
        <source>http://serveur:port</source>
        <translation>http://서버:포트</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>nom d’utilisateur</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>mot de passe</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>http://serveur/get.php?...</source>
        <translation>http://서버/get.php?...</translation>
    </message>
    <message>
        <source>EN PAUSE</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>TV • Films • Séries • Radio</source>
        <translation>TV • 영화 • 시리즈 • 라디오</translation>
    </message>
    <message>
        <source>CLASSIQUE VYN</source>
        <translation>VYN 클래식</translation>
    </message>
    <message>
        <source>Noir et or · intégré</source>
        <translation>블랙 &amp; 골드 · 내장</translation>
    </message>
    <message>
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message>
        <source>Version …</source>
        <translation>버전 …</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Données locales</source>
        <translation>로컬 데이터</translation>
    </message>
    <message>
        <source>Les playlists, favoris, réglages et historiques sont enregistrés sur cet ordinateur dans un espace propre à Zora.
Les serveurs de playlists, images et médias que vous configurez reçoivent les requêtes nécessaires à la lecture. Aucun contenu n’est fourni.</source>
        <translation>재생 목록, 즐겨찾기, 설정, 기록은 이 컴퓨터의 Zora 전용 공간에 저장됩니다.
설정한 재생 목록, 이미지, 미디어 서버는 재생에 필요한 요청만 받습니다. 콘텐츠는 제공되지 않습니다.</translation>
    </message>
    <message>
        <source>Non testé</source>
        <translation>테스트 안 됨</translation>
    </message>
    <message>
        <source>%1 chaînes • %2 catégories chargées</source>
        <translation>채널 %1개 • 카테고리 %2개를 불러왔습니다</translation>
    </message>
    <message>
        <source>Connexion OK : %1 chaînes chargées</source>
        <translation>연결됨: 채널 %1개를 불러왔습니다</translation>
    </message>
    <message>
        <source>Supprimer la playlist ?</source>
        <translation>재생 목록을 삭제할까요?</translation>
    </message>
    <message>
        <source>Les identifiants et les chaînes enregistrés sur cet appareil seront effacés.</source>
        <translation>이 기기에 저장된 로그인 정보와 채널이 지워집니다.</translation>
    </message>
    <message>
        <source>Playlist supprimée</source>
        <translation>재생 목록을 삭제했습니다</translation>
    </message>
    <message>
        <source>Le démarrage a échoué. Fermez puis relancez VYN. Vos données sont conservées.</source>
        <translation>시작하지 못했습니다. VYN을 닫고 다시 실행하세요. 데이터는 유지됩니다.</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>다시 연결하는 중…</translation>
    </message>
    <message>
        <source>Le flux ne peut pas être lu</source>
        <translation>스트림을 재생할 수 없습니다</translation>
    </message>
    <message>
        <source>Le flux s’est interrompu</source>
        <translation>스트림이 끊겼습니다</translation>
    </message>
    <message>
        <source>Sources indisponibles. Nouvelle tentative automatique…</source>
        <translation>소스를 사용할 수 없습니다. 자동으로 다시 시도합니다…</translation>
    </message>
    <message>
        <source>Aucune image reçue</source>
        <translation>수신된 화면이 없습니다</translation>
    </message>
    <message>
        <source>Serveur introuvable</source>
        <translation>서버를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Connexion refusée par le serveur</source>
        <translation>서버가 연결을 거부했습니다</translation>
    </message>
    <message>
        <source>Chaîne introuvable sur le serveur (404)</source>
        <translation>서버에서 채널을 찾을 수 없습니다 (404)</translation>
    </message>
    <message>
        <source>Accès refusé par le serveur</source>
        <translation>서버가 접근을 거부했습니다</translation>
    </message>
    <message>
        <source>Le serveur est en panne</source>
        <translation>서버에 장애가 발생했습니다</translation>
    </message>
    <message>
        <source>Le serveur a refusé la demande</source>
        <translation>서버가 요청을 거부했습니다</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas</source>
        <translation>서버가 응답하지 않습니다</translation>
    </message>
    <message>
        <source>TV / Radio</source>
        <translation>TV / 라디오</translation>
    </message>
    <message>
        <source>Films</source>
        <translation>영화</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Coupées aussi quand le système demande moins d’animations</source>
        <translation>시스템이 애니메이션 줄이기를 요청할 때도 꺼짐</translation>
    </message>
    <message>
        <source>Aucun trousseau de mots de passe sur cet ordinateur : le mot de passe sera demandé à chaque démarrage</source>
        <translation>이 컴퓨터에는 비밀번호 키링이 없습니다: 시작할 때마다 비밀번호를 묻습니다</translation>
    </message>
    <message>
        <source>Mot de passe à saisir</source>
        <translation>비밀번호 입력 필요</translation>
    </message>
    <message>
        <source>Compte refusé : vérifie l’utilisateur et le mot de passe.</source>
        <translation>계정이 거부되었습니다: 사용자 이름과 비밀번호를 확인하세요.</translation>
    </message>
    <message>
        <source>Abonnement expiré le %1.</source>
        <translation>구독이 %1에 만료되었습니다.</translation>
    </message>
    <message>
        <source>Abonnement expiré.</source>
        <translation>구독이 만료되었습니다.</translation>
    </message>
    <message>
        <source>Limite de connexions du compte atteinte (%1) : les chaînes peuvent être refusées.</source>
        <translation>계정의 연결 한도에 도달했습니다(%1): 채널이 거부될 수 있습니다.</translation>
    </message>
    <message>
        <source>Réponse illisible : ce serveur ne répond pas comme un serveur Xtream.</source>
        <translation>읽을 수 없는 응답: 이 서버는 Xtream 서버처럼 응답하지 않습니다.</translation>
    </message>
    <message>
        <source>Liste des chaînes illisible.</source>
        <translation>채널 목록을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Aucune chaîne sur ce compte.</source>
        <translation>이 계정에 채널이 없습니다.</translation>
    </message>
    <message>
        <source>Page web reçue au lieu d’une playlist : vérifie l’adresse.</source>
        <translation>재생 목록 대신 웹 페이지를 받았습니다: 주소를 확인하세요.</translation>
    </message>
    <message>
        <source>Fichier vide : le serveur n’a rien envoyé.</source>
        <translation>빈 파일: 서버가 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Playlist vide : aucune chaîne.</source>
        <translation>빈 재생 목록: 채널이 없습니다.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une playlist M3U.</source>
        <translation>이 파일은 M3U 재생 목록이 아닙니다.</translation>
    </message>
    <message>
        <source>Le serveur a répondu HTTP %1.</source>
        <translation>서버가 HTTP %1(으)로 응답했습니다.</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas (délai dépassé).</source>
        <translation>서버가 응답하지 않습니다(시간 초과).</translation>
    </message>
    <message>
        <source>Serveur introuvable : vérifie l’adresse.</source>
        <translation>서버를 찾을 수 없습니다: 주소를 확인하세요.</translation>
    </message>
    <message>
        <source>Serveur injoignable : vérifie la connexion réseau.</source>
        <translation>서버에 연결할 수 없습니다: 네트워크 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Connexion refusée : aucun service à cette adresse et ce port.</source>
        <translation>연결이 거부되었습니다: 이 주소와 포트에 서비스가 없습니다.</translation>
    </message>
    <message>
        <source>Certificat du serveur refusé : connexion sécurisée impossible.</source>
        <translation>서버 인증서가 거부되었습니다: 보안 연결을 할 수 없습니다.</translation>
    </message>
    <message>
        <source>Connexion coupée par le serveur.</source>
        <translation>서버가 연결을 끊었습니다.</translation>
    </message>
    <message>
        <source>Adresse invalide.</source>
        <translation>잘못된 주소입니다.</translation>
    </message>
    <message>
        <source>Réponse du serveur trop volumineuse.</source>
        <translation>서버 응답이 너무 큽니다.</translation>
    </message>
    <message>
        <source>Erreur réseau.</source>
        <translation>네트워크 오류.</translation>
    </message>
    <message>
        <source>Réponse du serveur illisible.</source>
        <translation>서버 응답을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Chargement impossible.</source>
        <translation>불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Lien d’export Xtream : il sera enregistré comme serveur Xtream, avec son utilisateur et son mot de passe.</source>
        <translation>Xtream 내보내기 링크: 사용자 이름과 비밀번호와 함께 Xtream 서버로 저장됩니다.</translation>
    </message>
    <message>
        <source>Actualisation impossible : %1</source>
        <translation>새로 고칠 수 없음: %1</translation>
    </message>
    <message>
        <source>Épisode suivant dans %1 s</source>
        <translation>%1초 후 다음 에피소드</translation>
    </message>
    <message>
        <source>Fin de la lecture</source>
        <translation>재생이 끝났습니다</translation>
    </message>
    <message>
        <source>Lire maintenant</source>
        <translation>지금 재생</translation>
    </message>
    <message>
        <source>Revoir</source>
        <translation>다시 보기</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Vu en dernier</source>
        <translation>마지막으로 시청</translation>
    </message>
    <message>
        <source>Son coupé</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Lecture en cours</source>
        <translation>재생 중</translation>
    </message>
</context>
</TS>
