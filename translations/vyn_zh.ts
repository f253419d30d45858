<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="fr">
<context>
    <name>Vyn</name>
    <message>
        <source>Annuler</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>↑ ↓  Naviguer     OK  Sélectionner     Retour  Fermer</source>
        <translation>↑ ↓  导航     OK  选择     返回  关闭</translation>
    </message>
    <message>
        <source>Code PIN (4 à 8 chiffres)</source>
        <translation>PIN 码（4 到 8 位数字）</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>MAINTENANT</source>
        <translation>正在播出</translation>
    </message>
    <message>
        <source>ENSUITE</source>
        <translation>接下来</translation>
    </message>
    <message>
        <source>CH+ / CH−  ou  Page ↑ / Page ↓  Changer de chaîne</source>
        <translation>CH+ / CH−  或  Page ↑ / Page ↓  切换频道</translation>
    </message>
    <message>
        <source>Format de l’image</source>
        <translation>画面格式</translation>
    </message>
    <message>
        <source>Sous-titres</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Désactivés</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Pistes audio</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>Aucune piste audio disponible</source>
        <translation>没有可用的音轨</translation>
    </message>
    <message>
        <source>Lecture impossible</source>
        <translation>无法播放</translation>
    </message>
    <message>
        <source>EN DIRECT</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Retour à la liste</source>
        <translation>返回列表</translation>
    </message>
    <message>
        <source>Catégories</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>最新上架</translation>
    </message>
    <message>
        <source>Sans catégorie</source>
        <translation>未分类</translation>
    </message>
    <message>
        <source>Saisons</source>
        <translation>季</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>季</translation>
    </message>
    <message>
        <source>Épisodes</source>
        <translation>集</translation>
    </message>
    <message>
        <source>Aucun épisode</source>
        <translation>没有剧集</translation>
    </message>
    <message>
        <source>LIRE L’ÉPISODE</source>
        <translation>播放本集</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Rechercher un titre</source>
        <translation>搜索标题</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>RECHERCHE</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>CONTENU</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Chargement impossible</source>
        <translation>无法加载</translation>
    </message>
    <message>
        <source>Aucun résultat</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>LIRE</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Chaînes</source>
        <translation>频道</translation>
    </message>
    <message>
        <source>Aucune playlist chargée</source>
        <translation>未加载播放列表</translation>
    </message>
    <message>
        <source>CONFIGURATION DE LA PLAYLIST</source>
        <translation>播放列表设置</translation>
    </message>
    <message>
        <source>Navigation télécommande : OK sur chaque champ passe automatiquement au suivant.</source>
        <translation>遥控器导航：在每个字段按 OK 自动跳到下一个。</translation>
    </message>
    <message>
        <source>SUPPRIMER</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>ENREGISTRER</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>CONNEXION…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>VALIDER ET CHARGER</source>
        <translation>验证并加载</translation>
    </message>
    <message>
        <source>EN LECTURE</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>OK sur une station pour écouter</source>
        <translation>在电台上按 OK 收听</translation>
    </message>
    <message>
        <source>Langue de l’interface</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>BIENVENUE</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Votre univers, simplement.</source>
        <translation>您的世界，简单呈现。</translation>
    </message>
    <message>
        <source>PLAYLIST</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>ACTUALISATION...</source>
        <translation>正在刷新...</translation>
    </message>
    <message>
        <source>ACTUALISER</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>LANGUE</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>PARAMÈTRES</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>QUITTER</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>SIMPLE  •  PUISSANT  •  ÉLÉGANT</source>
        <translation>简单  •  强大  •  优雅</translation>
    </message>
    <message>
        <source>Chargement…</source>
        <translation>加载中…</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune liste de lecture ni aucun contenu multimédia.</source>
        <translation>VYN Player 不提供任何播放列表或媒体内容。</translation>
    </message>
    <message>
        <source>Pas de sortie audio</source>
        <translation>没有音频输出</translation>
    </message>
    <message>
        <source>Épisode</source>
        <translation>集</translation>
    </message>
    <message>
        <source>Aucun résumé disponible.</source>
        <translation>暂无简介。</translation>
    </message>
    <message>
        <source>Contrôle parental</source>
        <translation>家长控制</translation>
    </message>
    <message>
        <source>Code incorrect</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>FILM</source>
        <translation>电影</translation>
    </message>
    <message>
        <source>SÉRIE</source>
        <translation>剧集</translation>
    </message>
    <message>
        <source>ÉPISODE</source>
        <translation>单集</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Remplir</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Étirer</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>Piste audio</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>Piste</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>Pistes indisponibles pour ce flux</source>
        <translation>此流没有可用的轨道</translation>
    </message>
    <message>
        <source>Flux indisponible. Retour pour réessayer.</source>
        <translation>流不可用。按返回重试。</translation>
    </message>
    <message>
        <source>Impossible de charger les épisodes</source>
        <translation>无法加载剧集</translation>
    </message>
    <message>
        <source>Épisode indisponible</source>
        <translation>剧集不可用</translation>
    </message>
    <message>
        <source>Film indisponible</source>
        <translation>电影不可用</translation>
    </message>
    <message>
        <source>Effacer l’historique ?</source>
        <translation>清除历史记录？</translation>
    </message>
    <message>
        <source>Catalogues actualisés</source>
        <translation>目录已刷新</translation>
    </message>
    <message>
        <source>Échec partiel</source>
        <translation>部分失败</translation>
    </message>
    <message>
        <source>Actualisation impossible : vérifie la playlist et la connexion</source>
        <translation>刷新失败：请检查播放列表和网络连接</translation>
    </message>
    <message>
        <source>Flux indisponible</source>
        <translation>流不可用</translation>
    </message>
    <message>
        <source>FILMS</source>
        <translation>电影</translation>
    </message>
    <message>
        <source>Aucun film dans cette catégorie</source>
        <translation>此分类中没有电影</translation>
    </message>
    <message>
        <source>Aucun film</source>
        <translation>没有电影</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>电视</translation>
    </message>
    <message>
        <source>Nom de la playlist</source>
        <translation>播放列表名称</translation>
    </message>
    <message>
        <source>URL du serveur</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>URL M3U</source>
        <translation>M3U 地址</translation>
    </message>
    <message>
        <source>RADIO</source>
        <translation>电台</translation>
    </message>
    <message>
        <source>Aucune station</source>
        <translation>没有电台</translation>
    </message>
    <message>
        <source>Lecture / pause</source>
        <translation>播放 / 暂停</translation>
    </message>
    <message>
        <source>SÉRIES</source>
        <translation>剧集</translation>
    </message>
    <message>
        <source>Aucune série dans cette catégorie</source>
        <translation>此分类中没有剧集</translation>
    </message>
    <message>
        <source>Aucune série</source>
        <translation>没有剧集</translation>
    </message>
    <message>
        <source>Regarder les chaînes
en direct</source>
        <translation>观看直播
电视频道</translation>
    </message>
    <message>
        <source>Parcourir vos films
et vidéos</source>
        <translation>浏览您的电影
和视频</translation>
    </message>
    <message>
        <source>Saisons, épisodes
et reprise</source>
        <translation>季、集
与续播</translation>
    </message>
    <message>
        <source>Écouter vos stations
et flux audio</source>
        <translation>收听您的电台
和音频流</translation>
    </message>
    <message>
        <source>Aucune playlist configurée</source>
        <translation>未配置播放列表</translation>
    </message>
    <message>
        <source>Séries</source>
        <translation>剧集</translation>
    </message>
    <message>
        <source>Tous les films</source>
        <translation>全部电影</translation>
    </message>
    <message>
        <source>Toutes les séries</source>
        <translation>全部剧集</translation>
    </message>
    <message>
        <source>Quitter VYN Player ?</source>
        <translation>退出 VYN Player？</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment fermer l’application ?</source>
        <translation>确定要关闭应用吗？</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enregistrement impossible</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Toutes les chaînes</source>
        <translation>全部频道</translation>
    </message>
    <message>
        <source>OK sur une chaîne pour lancer la preview</source>
        <translation>在频道上按 OK 开始预览</translation>
    </message>
    <message>
        <source>Utilise le bouton plein écran pour ouvrir le lecteur VYN.</source>
        <translation>使用全屏按钮打开 VYN 播放器。</translation>
    </message>
    <message>
        <source>Sélectionne une chaîne. Les informations restent juste sous la preview.</source>
        <translation>选择一个频道。信息显示在预览下方。</translation>
    </message>
    <message>
        <source>Mot de passe introuvable dans le trousseau</source>
        <translation>钥匙串中找不到密码</translation>
    </message>
    <message>
        <source>Mot de passe non enregistré dans le trousseau</source>
        <translation>密码未保存到钥匙串</translation>
    </message>
    <message>
        <source>Playlist enregistrée</source>
        <translation>播放列表已保存</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Échec de connexion</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Aucune catégorie Radio détectée sur ce serveur</source>
        <translation>此服务器上未检测到广播分类</translation>
    </message>
    <message>
        <source>Lecture radio impossible</source>
        <translation>无法播放广播</translation>
    </message>
    <message>
        <source>Aucune sortie audio sur cet ordinateur : la radio ne peut pas être écoutée</source>
        <translation>此电脑没有音频输出：无法收听广播</translation>
    </message>
    <message>
        <source>Toutes les radios</source>
        <translation>全部电台</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Configurer la playlist</source>
        <translation>配置播放列表</translation>
    </message>
    <message>
        <source>Actualisation automatique</source>
        <translation>自动刷新</translation>
    </message>
    <message>
        <source>Tous les 4 jours ou sur demande</source>
        <translation>启动时及每96小时</translation>
    </message>
    <message>
        <source>Actualiser maintenant</source>
        <translation>立即刷新</translation>
    </message>
    <message>
        <source>Focus TV renforcé</source>
        <translation>增强电视焦点</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Meilleure qualité</source>
        <translation>最佳画质</translation>
    </message>
    <message>
        <source>Économie de données</source>
        <translation>省流量</translation>
    </message>
    <message>
        <source>Lecteur</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Qualité TV</source>
        <translation>电视画质</translation>
    </message>
    <message>
        <source>Langue audio préférée</source>
        <translation>首选音频语言</translation>
    </message>
    <message>
        <source>Vitesse des films</source>
        <translation>电影播放速度</translation>
    </message>
    <message>
        <source>Actif : PIN requis avant lecture</source>
        <translation>已开启：播放前需要 PIN</translation>
    </message>
    <message>
        <source>Désactivé</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>Verrouiller maintenant</source>
        <translation>立即锁定</translation>
    </message>
    <message>
        <source>Redemander le PIN à la prochaine lecture</source>
        <translation>下次播放时重新要求 PIN</translation>
    </message>
    <message>
        <source>Vider le cache</source>
        <translation>清除缓存</translation>
    </message>
    <message>
        <source>Conserver la playlist et les favoris</source>
        <translation>保留播放列表和收藏</translation>
    </message>
    <message>
        <source>Configuration d’usine</source>
        <translation>出厂设置</translation>
    </message>
    <message>
        <source>Supprimer réglages, playlist, favoris et historique</source>
        <translation>删除设置、播放列表、收藏和历史记录</translation>
    </message>
    <message>
        <source>Contenu</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune playlist ni contenu multimédia.</source>
        <translation>VYN Player 不提供任何播放列表或媒体内容。</translation>
    </message>
    <message>
        <source>Opération impossible. Vérifie la connexion et réessaie.</source>
        <translation>操作失败。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Verrouillé</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>Créer un code parental</source>
        <translation>创建家长密码</translation>
    </message>
    <message>
        <source>Confirmer le code</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Les codes ne correspondent pas</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Vider le cache ?</source>
        <translation>清除缓存？</translation>
    </message>
    <message>
        <source>Cache supprimé</source>
        <translation>缓存已清除</translation>
    </message>
    <message>
        <source>Supprimer toutes les données VYN Player ?</source>
        <translation>删除 VYN Player 的所有数据？</translation>
    </message>
    <message>
        <source>Aucune playlist</source>
        <translation>没有播放列表</translation>
    </message>
    <message>
        <source>Aucune source configurée</source>
        <translation>未配置任何来源</translation>
    </message>
    <message>
        <source>DIRECT</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Aucune chaîne</source>
        <translation>没有频道</translation>
    </message>
    <message>
        <source>Ex. Maison</source>
        <translation>例如：家</translation>
    </message>
    <message>
        <source>XTREAM CODES</source>
        <translation>XTREAM CODES</translation>
    </message>
    <message>
        <source>Serveur + utilisateur + mot de passe</source>
        <translation>服务器 + 用户名 + 密码</translation>
    </message>
    <message>
        <source>M3U / URL</source>
        <translation>M3U / URL</translation>
    </message>
    <message>
        <source>Lien direct vers une playlist</source>
        <translation>播放列表的直接链接</translation>
    </message>
    <message>
        <source>http://serveur:port</source>
        <translation>http://服务器:端口</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>nom d’utilisateur</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>mot de passe</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>http://serveur/get.php?...</source>
        <translation>http://服务器/get.php?...</translation>
    </message>
    <message>
        <source>EN PAUSE</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>TV • Films • Séries • Radio</source>
        <translation>电视 • 电影 • 剧集 • 电台</translation>
    </message>
    <message>
        <source>CLASSIQUE VYN</source>
        <translation>VYN 经典</translation>
    </message>
    <message>
        <source>Noir et or · intégré</source>
        <translation>黑金 · 内置</translation>
    </message>
    <message>
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message>
        <source>Version …</source>
        <translation>版本 …</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Données locales</source>
        <translation>本地数据</translation>
    </message>
    <message>
        <source>Les playlists, favoris, réglages et historiques sont enregistrés sur cet ordinateur dans un espace propre à Zora.
Les serveurs de playlists, images et médias que vous configurez reçoivent les requêtes nécessaires à la lecture. Aucun contenu n’est fourni.</source>
        <translation>播放列表、收藏、设置和历史记录保存在本机的 Zora 专属空间中。
你配置的播放列表、图片和媒体服务器只会收到播放所需的请求。不提供任何内容。</translation>
    </message>
    <message>
        <source>Non testé</source>
        <translation>未测试</translation>
    </message>
    <message>
        <source>%1 chaînes • %2 catégories chargées</source>
        <translation>已加载 %1 个频道 • %2 个分类</translation>
    </message>
    <message>
        <source>Connexion OK : %1 chaînes chargées</source>
        <translation>连接成功：已加载 %1 个频道</translation>
    </message>
    <message>
        <source>Supprimer la playlist ?</source>
        <translation>删除播放列表？</translation>
    </message>
    <message>
        <source>Les identifiants et les chaînes enregistrés sur cet appareil seront effacés.</source>
        <translation>将清除此设备上保存的登录信息和频道。</translation>
    </message>
    <message>
        <source>Playlist supprimée</source>
        <translation>播放列表已删除</translation>
    </message>
    <message>
        <source>Le démarrage a échoué. Fermez puis relancez VYN. Vos données sont conservées.</source>
        <translation>启动失败。请关闭后重新打开 VYN。你的数据已保留。</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>正在重新连接…</translation>
    </message>
    <message>
        <source>Le flux ne peut pas être lu</source>
        <translation>无法播放此流</translation>
    </message>
    <message>
        <source>Le flux s’est interrompu</source>
        <translation>流已中断</translation>
    </message>
    <message>
        <source>Sources indisponibles. Nouvelle tentative automatique…</source>
        <translation>信号源不可用。正在自动重试…</translation>
    </message>
    <message>
        <source>Aucune image reçue</source>
        <translation>未收到画面</translation>
    </message>
    <message>
        <source>Serveur introuvable</source>
        <translation>找不到服务器</translation>
    </message>
    <message>
        <source>Connexion refusée par le serveur</source>
        <translation>服务器拒绝连接</translation>
    </message>
    <message>
        <source>Chaîne introuvable sur le serveur (404)</source>
        <translation>服务器上找不到该频道 (404)</translation>
    </message>
    <message>
        <source>Accès refusé par le serveur</source>
        <translation>服务器拒绝访问</translation>
    </message>
    <message>
        <source>Le serveur est en panne</source>
        <translation>服务器出现故障</translation>
    </message>
    <message>
        <source>Le serveur a refusé la demande</source>
        <translation>服务器拒绝了请求</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas</source>
        <translation>服务器无响应</translation>
    </message>
    <message>
        <source>TV / Radio</source>
        <translation>电视 / 电台</translation>
    </message>
    <message>
        <source>Films</source>
        <translation>电影</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Coupées aussi quand le système demande moins d’animations</source>
        <translation>系统要求减少动画时也会关闭</translation>
    </message>
    <message>
        <source>Aucun trousseau de mots de passe sur cet ordinateur : le mot de passe sera demandé à chaque démarrage</source>
        <translation>此电脑上没有密码钥匙环：每次启动时都会要求输入密码</translation>
    </message>
    <message>
        <source>Mot de passe à saisir</source>
        <translation>需要输入密码</translation>
    </message>
    <message>
        <source>Compte refusé : vérifie l’utilisateur et le mot de passe.</source>
        <translation>账户被拒绝：请检查用户名和密码。</translation>
    </message>
    <message>
        <source>Abonnement expiré le %1.</source>
        <translation>订阅已于 %1 过期。</translation>
    </message>
    <message>
        <source>Abonnement expiré.</source>
        <translation>订阅已过期。</translation>
    </message>
    <message>
        <source>Limite de connexions du compte atteinte (%1) : les chaînes peuvent être refusées.</source>
        <translation>账户连接数已达上限（%1）：频道可能被拒绝。</translation>
    </message>
    <message>
        <source>Réponse illisible : ce serveur ne répond pas comme un serveur Xtream.</source>
        <translation>无法读取的响应：此服务器的应答不像 Xtream 服务器。</translation>
    </message>
    <message>
        <source>Liste des chaînes illisible.</source>
        <translation>频道列表无法读取。</translation>
    </message>
    <message>
        <source>Aucune chaîne sur ce compte.</source>
        <translation>此账户没有频道。</translation>
    </message>
    <message>
        <source>Page web reçue au lieu d’une playlist : vérifie l’adresse.</source>
        <translation>收到的是网页而不是播放列表：请检查地址。</translation>
    </message>
    <message>
        <source>Fichier vide : le serveur n’a rien envoyé.</source>
        <translation>空文件：服务器没有发送任何内容。</translation>
    </message>
    <message>
        <source>Playlist vide : aucune chaîne.</source>
        <translation>播放列表为空：没有频道。</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une playlist M3U.</source>
        <translation>此文件不是 M3U 播放列表。</translation>
    </message>
    <message>
        <source>Le serveur a répondu HTTP %1.</source>
        <translation>服务器返回 HTTP %1。</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas (délai dépassé).</source>
        <translation>服务器无响应（超时）。</translation>
    </message>
    <message>
        <source>Serveur introuvable : vérifie l’adresse.</source>
        <translation>找不到服务器：请检查地址。</translation>
    </message>
    <message>
        <source>Serveur injoignable : vérifie la connexion réseau.</source>
        <translation>无法访问服务器：请检查网络连接。</translation>
    </message>
    <message>
        <source>Connexion refusée : aucun service à cette adresse et ce port.</source>
        <translation>连接被拒绝：此地址和端口上没有服务。</translation>
    </message>
    <message>
        <source>Certificat du serveur refusé : connexion sécurisée impossible.</source>
        <translation>服务器证书被拒绝：无法建立安全连接。</translation>
    </message>
    <message>
        <source>Connexion coupée par le serveur.</source>
        <translation>服务器断开了连接。</translation>
    </message>
    <message>
        <source>Adresse invalide.</source>
        <translation>地址无效。</translation>
    </message>
    <message>
        <source>Réponse du serveur trop volumineuse.</source>
        <translation>服务器响应过大。</translation>
    </message>
    <message>
        <source>Erreur réseau.</source>
        <translation>网络错误。</translation>
    </message>
    <message>
        <source>Réponse du serveur illisible.</source>
        <translation>服务器响应无法读取。</translation>
    </message>
    <message>
        <source>Chargement impossible.</source>
        <translation>无法加载。</translation>
    </message>
    <message>
        <source>Lien d’export Xtream : il sera enregistré comme serveur Xtream, avec son utilisateur et son mot de passe.</source>
        <translation>Xtream 导出链接：将保存为 Xtream 服务器，包括其用户名和密码。</translation>
    </message>
    <message>
        <source>Actualisation impossible : %1</source>
        <translation>无法刷新：%1</translation>
    </message>
    <message>
        <source>Épisode suivant dans %1 s</source>
        <translation>%1 秒后播放下一集</translation>
    </message>
    <message>
        <source>Fin de la lecture</source>
        <translation>播放结束</translation>
    </message>
    <message>
        <source>Lire maintenant</source>
        <translation>立即播放</translation>
    </message>
    <message>
        <source>Revoir</source>
        <translation>再看一遍</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Vu en dernier</source>
        <translation>上次观看</translation>
    </message>
    <message>
        <source>Son coupé</source>
        <translation>已静音</translation>
    </message>
    <message>
        <source>Lecture en cours</source>
        <translation>正在播放</translation>
    </message>
</context>
</TS>
