<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="fr">
<context>
    <name>Vyn</name>
    <message>
        <source>Annuler</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>↑ ↓  Naviguer     OK  Sélectionner     Retour  Fermer</source>
        <translation>↑ ↓  移動     OK  選択     戻る  閉じる</translation>
    </message>
    <message>
        <source>Code PIN (4 à 8 chiffres)</source>
        <translation>PIN コード（4〜8 桁）</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>MAINTENANT</source>
        <translation>放送中</translation>
    </message>
    <message>
        <source>ENSUITE</source>
        <translation>次の番組</translation>
    </message>
    <message>
        <source>CH+ / CH−  ou  Page ↑ / Page ↓  Changer de chaîne</source>
        <translation>CH+ / CH−  または  Page ↑ / Page ↓  チャンネル切替</translation>
    </message>
    <message>
        <source>Format de l’image</source>
        <translation>画面フォーマット</translation>
    </message>
    <message>
        <source>Sous-titres</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Désactivés</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Pistes audio</source>
        <translation>音声トラック</translation>
    </message>
    <message>
        <source>Aucune piste audio disponible</source>
        <translation>利用できる音声トラックはありません</translation>
    </message>
    <message>
        <source>Lecture impossible</source>
        <translation>再生できません</translation>
    </message>
    <message>
        <source>EN DIRECT</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Retour à la liste</source>
        <translation>リストに戻る</translation>
    </message>
    <message>
        <source>Catégories</source>
        <translation>カテゴリー</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>新着</translation>
    </message>
    <message>
        <source>Sans catégorie</source>
        <translation>カテゴリーなし</translation>
    </message>
    <message>
        <source>Saisons</source>
        <translation>シーズン</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>シーズン</translation>
    </message>
    <message>
        <source>Épisodes</source>
        <translation>エピソード</translation>
    </message>
    <message>
        <source>Aucun épisode</source>
        <translation>エピソードがありません</translation>
    </message>
    <message>
        <source>LIRE L’ÉPISODE</source>
        <translation>エピソードを再生</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Rechercher un titre</source>
        <translation>タイトルを検索</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>RECHERCHE</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>CONTENU</source>
        <translation>コンテンツ</translation>
    </message>
    <message>
        <source>Chargement impossible</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>Aucun résultat</source>
        <translation>結果がありません</translation>
    </message>
    <message>
        <source>LIRE</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Chaînes</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Aucune playlist chargée</source>
        <translation>プレイリストが読み込まれていません</translation>
    </message>
    <message>
        <source>CONFIGURATION DE LA PLAYLIST</source>
        <translation>プレイリストの設定</translation>
    </message>
    <message>
        <source>Navigation télécommande : OK sur chaque champ passe automatiquement au suivant.</source>
        <translation>リモコン操作：各欄で OK を押すと次の欄へ進みます。</translation>
    </message>
    <message>
        <source>SUPPRIMER</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>ENREGISTRER</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>CONNEXION…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>VALIDER ET CHARGER</source>
        <translation>確認して読み込む</translation>
    </message>
    <message>
        <source>EN LECTURE</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>OK sur une station pour écouter</source>
        <translation>局で OK を押して聴く</translation>
    </message>
    <message>
        <source>Langue de l’interface</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>BIENVENUE</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Votre univers, simplement.</source>
        <translation>あなたの世界を、シンプルに。</translation>
    </message>
    <message>
        <source>PLAYLIST</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>ACTUALISATION...</source>
        <translation>更新中...</translation>
    </message>
    <message>
        <source>ACTUALISER</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>LANGUE</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>PARAMÈTRES</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>QUITTER</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>SIMPLE  •  PUISSANT  •  ÉLÉGANT</source>
        <translation>シンプル  •  パワフル  •  エレガント</translation>
    </message>
    <message>
        <source>Chargement…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune liste de lecture ni aucun contenu multimédia.</source>
        <translation>VYN Player はプレイリストやメディアコンテンツを提供しません。</translation>
    </message>
    <message>
        <source>Pas de sortie audio</source>
        <translation>音声出力がありません</translation>
    </message>
    <message>
        <source>Épisode</source>
        <translation>エピソード</translation>
    </message>
    <message>
        <source>Aucun résumé disponible.</source>
        <translation>あらすじはありません。</translation>
    </message>
    <message>
        <source>Contrôle parental</source>
        <translation>ペアレンタルコントロール</translation>
    </message>
    <message>
        <source>Code incorrect</source>
        <translation>コードが正しくありません</translation>
    </message>
    <message>
        <source>FILM</source>
        <translation>映画</translation>
    </message>
    <message>
        <source>SÉRIE</source>
        <translation>シリーズ</translation>
    </message>
    <message>
        <source>ÉPISODE</source>
        <translation>エピソード</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Remplir</source>
        <translation>フィル</translation>
    </message>
    <message>
        <source>Étirer</source>
        <translation>引き伸ばし</translation>
    </message>
    <message>
        <source>Piste audio</source>
        <translation>音声トラック</translation>
    </message>
    <message>
        <source>Piste</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Pistes indisponibles pour ce flux</source>
        <translation>このストリームのトラックは利用できません</translation>
    </message>
    <message>
        <source>Flux indisponible. Retour pour réessayer.</source>
        <translation>ストリームを利用できません。戻るで再試行。</translation>
    </message>
    <message>
        <source>Impossible de charger les épisodes</source>
        <translation>エピソードを読み込めません</translation>
    </message>
    <message>
        <source>Épisode indisponible</source>
        <translation>エピソードを再生できません</translation>
    </message>
    <message>
        <source>Film indisponible</source>
        <translation>映画を再生できません</translation>
    </message>
    <message>
        <source>Effacer l’historique ?</source>
        <translation>履歴を消去しますか？</translation>
    </message>
    <message>
        <source>Catalogues actualisés</source>
        <translation>カタログを更新しました</translation>
    </message>
    <message>
        <source>Échec partiel</source>
        <translation>一部失敗</translation>
    </message>
    <message>
        <source>Actualisation impossible : vérifie la playlist et la connexion</source>
        <translation>更新できません：プレイリストと接続を確認してください</translation>
    </message>
    <message>
        <source>Flux indisponible</source>
        <translation>ストリームを利用できません</translation>
    </message>
    <message>
        <source>FILMS</source>
        <translation>映画</translation>
    </message>
    <message>
        <source>Aucun film dans cette catégorie</source>
        <translation>このカテゴリーに映画はありません</translation>
    </message>
    <message>
        <source>Aucun film</source>
        <translation>映画がありません</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>テレビ</translation>
    </message>
    <message>
        <source>Nom de la playlist</source>
        <translation>プレイリスト名</translation>
    </message>
    <message>
        <source>URL du serveur</source>
        <translation>サーバーのURL</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>URL M3U</source>
        <translation>M3U の URL</translation>
    </message>
    <message>
        <source>RADIO</source>
        <translation>ラジオ</translation>
    </message>
    <message>
        <source>Aucune station</source>
        <translation>局がありません</translation>
    </message>
    <message>
        <source>Lecture / pause</source>
        <translation>再生 / 一時停止</translation>
    </message>
    <message>
        <source>SÉRIES</source>
        <translation>シリーズ</translation>
    </message>
    <message>
        <source>Aucune série dans cette catégorie</source>
        <translation>このカテゴリーにシリーズはありません</translation>
    </message>
    <message>
        <source>Aucune série</source>
        <translation>シリーズがありません</translation>
    </message>
    <message>
        <source>Regarder les chaînes
en direct</source>
        <translation>チャンネルを
ライブで視聴</translation>
    </message>
    <message>
        <source>Parcourir vos films
et vidéos</source>
        <translation>映画や動画を
閲覧</translation>
    </message>
    <message>
        <source>Saisons, épisodes
et reprise</source>
        <translation>シーズン、エピソード
続きから再生</translation>
    </message>
    <message>
        <source>Écouter vos stations
et flux audio</source>
        <translation>ラジオ局や
オーディオストリームを聴く</translation>
    </message>
    <message>
        <source>Aucune playlist configurée</source>
        <translation>プレイリストが設定されていません</translation>
    </message>
    <message>
        <source>Séries</source>
        <translation>シリーズ</translation>
    </message>
    <message>
        <source>Tous les films</source>
        <translation>すべての映画</translation>
    </message>
    <message>
        <source>Toutes les séries</source>
        <translation>すべてのシリーズ</translation>
    </message>
    <message>
        <source>Quitter VYN Player ?</source>
        <translation>VYN Playerを終了しますか？</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment fermer l’application ?</source>
        <translation>本当にアプリを閉じますか？</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Enregistrement impossible</source>
        <translation>保存できません</translation>
    </message>
    <message>
        <source>Toutes les chaînes</source>
        <translation>すべてのチャンネル</translation>
    </message>
    <message>
        <source>OK sur une chaîne pour lancer la preview</source>
        <translation>チャンネルで OK を押すとプレビュー</translation>
    </message>
    <message>
        <source>Utilise le bouton plein écran pour ouvrir le lecteur VYN.</source>
        <translation>全画面ボタンで VYN プレーヤーを開きます。</translation>
    </message>
    <message>
        <source>Sélectionne une chaîne. Les informations restent juste sous la preview.</source>
        <translation>チャンネルを選んでください。情報はプレビューの下に表示されます。</translation>
    </message>
    <message>
        <source>Mot de passe introuvable dans le trousseau</source>
        <translation>キーチェーンにパスワードが見つかりません</translation>
    </message>
    <message>
        <source>Mot de passe non enregistré dans le trousseau</source>
        <translation>パスワードはキーチェーンに保存されていません</translation>
    </message>
    <message>
        <source>Playlist enregistrée</source>
        <translation>プレイリストを保存しました</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>Échec de connexion</source>
        <translation>接続に失敗しました</translation>
    </message>
    <message>
        <source>Aucune catégorie Radio détectée sur ce serveur</source>
        <translation>このサーバーにラジオのカテゴリーが見つかりません</translation>
    </message>
    <message>
        <source>Lecture radio impossible</source>
        <translation>ラジオを再生できません</translation>
    </message>
    <message>
        <source>Aucune sortie audio sur cet ordinateur : la radio ne peut pas être écoutée</source>
        <translation>このコンピューターには音声出力がありません：ラジオを聴けません</translation>
    </message>
    <message>
        <source>Toutes les radios</source>
        <translation>すべてのラジオ</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>このアプリについて</translation>
    </message>
    <message>
        <source>Configurer la playlist</source>
        <translation>プレイリストを設定</translation>
    </message>
    <message>
        <source>Actualisation automatique</source>
        <translation>自動更新</translation>
    </message>
    <message>
        <source>Tous les 4 jours ou sur demande</source>
        <translation>起動時と96時間ごと</translation>
    </message>
    <message>
        <source>Actualiser maintenant</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Focus TV renforcé</source>
        <translation>TVフォーカス強化</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Meilleure qualité</source>
        <translation>最高画質</translation>
    </message>
    <message>
        <source>Économie de données</source>
        <translation>データ節約</translation>
    </message>
    <message>
        <source>Lecteur</source>
        <translation>プレーヤー</translation>
    </message>
    <message>
        <source>Qualité TV</source>
        <translation>テレビの画質</translation>
    </message>
    <message>
        <source>Langue audio préférée</source>
        <translation>優先する音声言語</translation>
    </message>
    <message>
        <source>Vitesse des films</source>
        <translation>映画の再生速度</translation>
    </message>
    <message>
        <source>Actif : PIN requis avant lecture</source>
        <translation>オン：再生前に PIN が必要</translation>
    </message>
    <message>
        <source>Désactivé</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Verrouiller maintenant</source>
        <translation>今すぐロック</translation>
    </message>
    <message>
        <source>Redemander le PIN à la prochaine lecture</source>
        <translation>次回の再生時に PIN を再入力</translation>
    </message>
    <message>
        <source>Vider le cache</source>
        <translation>キャッシュを消去</translation>
    </message>
    <message>
        <source>Conserver la playlist et les favoris</source>
        <translation>プレイリストとお気に入りは残します</translation>
    </message>
    <message>
        <source>Configuration d’usine</source>
        <translation>工場出荷時の設定</translation>
    </message>
    <message>
        <source>Supprimer réglages, playlist, favoris et historique</source>
        <translation>設定、プレイリスト、お気に入り、履歴を削除</translation>
    </message>
    <message>
        <source>Contenu</source>
        <translation>コンテンツ</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune playlist ni contenu multimédia.</source>
        <translation>VYN Player はプレイリストやメディアコンテンツを提供しません。</translation>
    </message>
    <message>
        <source>Opération impossible. Vérifie la connexion et réessaie.</source>
        <translation>操作できません。接続を確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Verrouillé</source>
        <translation>ロックしました</translation>
    </message>
    <message>
        <source>Créer un code parental</source>
        <translation>ペアレンタルコードを作成</translation>
    </message>
    <message>
        <source>Confirmer le code</source>
        <translation>コードを確認</translation>
    </message>
    <message>
        <source>Les codes ne correspondent pas</source>
        <translation>コードが一致しません</translation>
    </message>
    <message>
        <source>Vider le cache ?</source>
        <translation>キャッシュを消去しますか？</translation>
    </message>
    <message>
        <source>Cache supprimé</source>
        <translation>キャッシュを消去しました</translation>
    </message>
    <message>
        <source>Supprimer toutes les données VYN Player ?</source>
        <translation>VYN Player のすべてのデータを削除しますか？</translation>
    </message>
    <message>
        <source>Aucune playlist</source>
        <translation>プレイリストがありません</translation>
    </message>
    <message>
        <source>Aucune source configurée</source>
        <translation>ソースが設定されていません</translation>
    </message>
    <message>
        <source>DIRECT</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Aucune chaîne</source>
        <translation>チャンネルがありません</translation>
    </message>
    <message>
        <source>Ex. Maison</source>
        <translation>例：自宅</translation>
    </message>
    <message>
        <source>XTREAM CODES</source>
        <translation>XTREAM CODES</translation>
    </message>
    <message>
        <source>Serveur + utilisateur + mot de passe</source>
        <translation>サーバー + ユーザー名 + パスワード</translation>
    </message>
    <message>
        <source>M3U / URL</source>
        <translation>M3U / URL</translation>
    </message>
    <message>
        <source>Lien direct vers une playlist</source>
        <translation>プレイリストへの直接リンク</translation>
    </message>
    <message>
        <source>http://serveur:port</source>
        <translation>http://サーバー:ポート</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>nom d’utilisateur</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>mot de passe</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>http://serveur/get.php?...</source>
        <translation>http://サーバー/get.php?...</translation>
    </message>
    <message>
        <source>EN PAUSE</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>TV • Films • Séries • Radio</source>
        <translation>テレビ • 映画 • シリーズ • ラジオ</translation>
    </message>
    <message>
        <source>CLASSIQUE VYN</source>
        <translation>VYN クラシック</translation>
    </message>
    <message>
        <source>Noir et or · intégré</source>
        <translation>ブラック＆ゴールド · 内蔵</translation>
    </message>
    <message>
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message>
        <source>Version …</source>
        <translation>バージョン …</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Données locales</source>
        <translation>ローカルデータ</translation>
    </message>
    <message>
        <source>Les playlists, favoris, réglages et historiques sont enregistrés sur cet ordinateur dans un espace propre à Zora.
Les serveurs de playlists, images et médias que vous configurez reçoivent les requêtes nécessaires à la lecture. Aucun contenu n’est fourni.</source>
        <translation>プレイリスト、お気に入り、設定、履歴はこのコンピューターの Zora 専用の領域に保存されます。
設定したプレイリスト、画像、メディアのサーバーには再生に必要なリクエストだけが送られます。コンテンツは提供されません。</translation>
    </message>
    <message>
        <source>Non testé</source>
        <translation>未テスト</translation>
    </message>
    <message>
        <source>%1 chaînes • %2 catégories chargées</source>
        <translation>%1 チャンネル • %2 カテゴリーを読み込みました</translation>
    </message>
    <message>
        <source>Connexion OK : %1 chaînes chargées</source>
        <translation>接続しました：%1 チャンネルを読み込みました</translation>
    </message>
    <message>
        <source>Supprimer la playlist ?</source>
        <translation>プレイリストを削除しますか？</translation>
    </message>
    <message>
        <source>Les identifiants et les chaînes enregistrés sur cet appareil seront effacés.</source>
        <translation>この端末に保存されたログイン情報とチャンネルが消去されます。</translation>
    </message>
    <message>
        <source>Playlist supprimée</source>
        <translation>プレイリストを削除しました</translation>
    </message>
    <message>
        <source>Le démarrage a échoué. Fermez puis relancez VYN. Vos données sont conservées.</source>
        <translation>起動に失敗しました。VYN を閉じて再起動してください。データは保持されています。</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>再接続中…</translation>
    </message>
    <message>
        <source>Le flux ne peut pas être lu</source>
        <translation>ストリームを再生できません</translation>
    </message>
    <message>
        <source>Le flux s’est interrompu</source>
        <translation>ストリームが途切れました</translation>
    </message>
    <message>
        <source>Sources indisponibles. Nouvelle tentative automatique…</source>
        <translation>ソースを利用できません。自動的に再試行します…</translation>
    </message>
    <message>
        <source>Aucune image reçue</source>
        <translation>映像を受信していません</translation>
    </message>
    <message>
        <source>Serveur introuvable</source>
        <translation>サーバーが見つかりません</translation>
    </message>
    <message>
        <source>Connexion refusée par le serveur</source>
        <translation>サーバーが接続を拒否しました</translation>
    </message>
    <message>
        <source>Chaîne introuvable sur le serveur (404)</source>
        <translation>サーバーにチャンネルが見つかりません (404)</translation>
    </message>
    <message>
        <source>Accès refusé par le serveur</source>
        <translation>サーバーがアクセスを拒否しました</translation>
    </message>
    <message>
        <source>Le serveur est en panne</source>
        <translation>サーバーに障害が発生しています</translation>
    </message>
    <message>
        <source>Le serveur a refusé la demande</source>
        <translation>サーバーがリクエストを拒否しました</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas</source>
        <translation>サーバーが応答しません</translation>
    </message>
    <message>
        <source>TV / Radio</source>
        <translation>テレビ / ラジオ</translation>
    </message>
    <message>
        <source>Films</source>
        <translation>映画</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Coupées aussi quand le système demande moins d’animations</source>
        <translation>システムがアニメーションの削減を求めるときもオフ</translation>
    </message>
    <message>
        <source>Aucun trousseau de mots de passe sur cet ordinateur : le mot de passe sera demandé à chaque démarrage</source>
        <translation>このコンピューターにはパスワードのキーリングがありません：パスワードは起動のたびに入力が必要です</translation>
    </message>
    <message>
        <source>Mot de passe à saisir</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Compte refusé : vérifie l’utilisateur et le mot de passe.</source>
        <translation>アカウントが拒否されました：ユーザー名とパスワードを確認してください。</translation>
    </message>
    <message>
        <source>Abonnement expiré le %1.</source>
        <translation>サブスクリプションは %1 に期限切れになりました。</translation>
    </message>
    <message>
        <source>Abonnement expiré.</source>
        <translation>サブスクリプションの期限が切れています。</translation>
    </message>
    <message>
        <source>Limite de connexions du compte atteinte (%1) : les chaînes peuvent être refusées.</source>
        <translation>アカウントの接続数が上限に達しています（%1）：チャンネルが拒否される場合があります。</translation>
    </message>
    <message>
        <source>Réponse illisible : ce serveur ne répond pas comme un serveur Xtream.</source>
        <translation>読み取れない応答：このサーバーは Xtream サーバーとして応答していません。</translation>
    </message>
    <message>
        <source>Liste des chaînes illisible.</source>
        <translation>チャンネル一覧を読み取れません。</translation>
    </message>
    <message>
        <source>Aucune chaîne sur ce compte.</source>
        <translation>このアカウントにはチャンネルがありません。</translation>
    </message>
    <message>
        <source>Page web reçue au lieu d’une playlist : vérifie l’adresse.</source>
        <translation>プレイリストではなくウェブページが返されました：アドレスを確認してください。</translation>
    </message>
    <message>
        <source>Fichier vide : le serveur n’a rien envoyé.</source>
        <translation>空のファイル：サーバーは何も送信しませんでした。</translation>
    </message>
    <message>
        <source>Playlist vide : aucune chaîne.</source>
        <translation>空のプレイリスト：チャンネルがありません。</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une playlist M3U.</source>
        <translation>このファイルは M3U プレイリストではありません。</translation>
    </message>
    <message>
        <source>Le serveur a répondu HTTP %1.</source>
        <translation>サーバーは HTTP %1 を返しました。</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas (délai dépassé).</source>
        <translation>サーバーが応答しません（タイムアウト）。</translation>
    </message>
    <message>
        <source>Serveur introuvable : vérifie l’adresse.</source>
        <translation>サーバーが見つかりません：アドレスを確認してください。</translation>
    </message>
    <message>
        <source>Serveur injoignable : vérifie la connexion réseau.</source>
        <translation>サーバーに到達できません：ネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>Connexion refusée : aucun service à cette adresse et ce port.</source>
        <translation>接続が拒否されました：このアドレスとポートにサービスがありません。</translation>
    </message>
    <message>
        <source>Certificat du serveur refusé : connexion sécurisée impossible.</source>
        <translation>サーバー証明書が拒否されました：安全な接続ができません。</translation>
    </message>
    <message>
        <source>Connexion coupée par le serveur.</source>
        <translation>サーバーが接続を切断しました。</translation>
    </message>
    <message>
        <source>Adresse invalide.</source>
        <translation>無効なアドレスです。</translation>
    </message>
    <message>
        <source>Réponse du serveur trop volumineuse.</source>
        <translation>サーバーの応答が大きすぎます。</translation>
    </message>
    <message>
        <source>Erreur réseau.</source>
        <translation>ネットワークエラー。</translation>
    </message>
    <message>
        <source>Réponse du serveur illisible.</source>
        <translation>サーバーの応答を読み取れません。</translation>
    </message>
    <message>
        <source>Chargement impossible.</source>
        <translation>読み込めません。</translation>
    </message>
    <message>
        <source>Lien d’export Xtream : il sera enregistré comme serveur Xtream, avec son utilisateur et son mot de passe.</source>
        <translation>Xtream エクスポートリンク：ユーザー名とパスワード付きの Xtream サーバーとして保存されます。</translation>
    </message>
    <message>
        <source>Actualisation impossible : %1</source>
        <translation>更新できません：%1</translation>
    </message>
    <message>
        <source>Épisode suivant dans %1 s</source>
        <translation>次のエピソードまで %1 秒</translation>
    </message>
    <message>
        <source>Fin de la lecture</source>
        <translation>再生が終了しました</translation>
    </message>
    <message>
        <source>Lire maintenant</source>
        <translation>今すぐ再生</translation>
    </message>
    <message>
        <source>Revoir</source>
        <translation>もう一度見る</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Vu en dernier</source>
        <translation>最後に視聴</translation>
    </message>
    <message>
        <source>Son coupé</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Lecture en cours</source>
        <translation>再生中</translation>
    </message>
</context>
</TS>
