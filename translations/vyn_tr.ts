<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="fr">
<context>
    <name>Vyn</name>
    <message>
        <source>Annuler</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>↑ ↓  Naviguer     OK  Sélectionner     Retour  Fermer</source>
        <translation>↑ ↓  Gezin     OK  Seç     Geri  Kapat</translation>
    </message>
    <message>
        <source>Code PIN (4 à 8 chiffres)</source>
        <translation>PIN kodu (4 ila 8 rakam)</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>MAINTENANT</source>
        <translation>ŞİMDİ</translation>
    </message>
    <message>
        <source>ENSUITE</source>
        <translation>SONRA</translation>
    </message>
    <message>
        <source>CH+ / CH−  ou  Page ↑ / Page ↓  Changer de chaîne</source>
        <translation>CH+ / CH−  veya  Page ↑ / Page ↓  Kanal değiştir</translation>
    </message>
    <message>
        <source>Format de l’image</source>
        <translation>Görüntü biçimi</translation>
    </message>
    <message>
        <source>Sous-titres</source>
        <translation>Altyazılar</translation>
    </message>
    <message>
        <source>Désactivés</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Pistes audio</source>
        <translation>Ses parçaları</translation>
    </message>
    <message>
        <source>Aucune piste audio disponible</source>
        <translation>Kullanılabilir ses parçası yok</translation>
    </message>
    <message>
        <source>Lecture impossible</source>
        <translation>Oynatılamadı</translation>
    </message>
    <message>
        <source>EN DIRECT</source>
        <translation>CANLI</translation>
    </message>
    <message>
        <source>Retour à la liste</source>
        <translation>Listeye dön</translation>
    </message>
    <message>
        <source>Catégories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>Yeniler</translation>
    </message>
    <message>
        <source>Sans catégorie</source>
        <translation>Kategorisiz</translation>
    </message>
    <message>
        <source>Saisons</source>
        <translation>Sezonlar</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>Sezon</translation>
    </message>
    <message>
        <source>Épisodes</source>
        <translation>Bölümler</translation>
    </message>
    <message>
        <source>Aucun épisode</source>
        <translation>Bölüm yok</translation>
    </message>
    <message>
        <source>LIRE L’ÉPISODE</source>
        <translation>BÖLÜMÜ OYNAT</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Arama</translation>
    </message>
    <message>
        <source>Rechercher un titre</source>
        <translation>Başlık ara</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>RECHERCHE</source>
        <translation>ARAMA</translation>
    </message>
    <message>
        <source>CONTENU</source>
        <translation>İÇERİK</translation>
    </message>
    <message>
        <source>Chargement impossible</source>
        <translation>Yüklenemedi</translation>
    </message>
    <message>
        <source>Aucun résultat</source>
        <translation>Sonuç yok</translation>
    </message>
    <message>
        <source>LIRE</source>
        <translation>OYNAT</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Chaînes</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Aucune playlist chargée</source>
        <translation>Yüklü oynatma listesi yok</translation>
    </message>
    <message>
        <source>CONFIGURATION DE LA PLAYLIST</source>
        <translation>OYNATMA LİSTESİ AYARI</translation>
    </message>
    <message>
        <source>Navigation télécommande : OK sur chaque champ passe automatiquement au suivant.</source>
        <translation>Kumanda ile gezinme: her alanda OK sonrakine geçer.</translation>
    </message>
    <message>
        <source>SUPPRIMER</source>
        <translation>SİL</translation>
    </message>
    <message>
        <source>ENREGISTRER</source>
        <translation>KAYDET</translation>
    </message>
    <message>
        <source>CONNEXION…</source>
        <translation>BAĞLANILIYOR…</translation>
    </message>
    <message>
        <source>VALIDER ET CHARGER</source>
        <translation>DOĞRULA VE YÜKLE</translation>
    </message>
    <message>
        <source>EN LECTURE</source>
        <translation>OYNATILIYOR</translation>
    </message>
    <message>
        <source>OK sur une station pour écouter</source>
        <translation>Dinlemek için bir istasyonda OK tuşuna basın</translation>
    </message>
    <message>
        <source>Langue de l’interface</source>
        <translation>Arayüz dili</translation>
    </message>
    <message>
        <source>BIENVENUE</source>
        <translation>HOŞ GELDİNİZ</translation>
    </message>
    <message>
        <source>Votre univers, simplement.</source>
        <translation>Dünyanız, en sade hâliyle.</translation>
    </message>
    <message>
        <source>PLAYLIST</source>
        <translation>OYNATMA LİSTESİ</translation>
    </message>
    <message>
        <source>ACTUALISATION...</source>
        <translation>YENİLENİYOR...</translation>
    </message>
    <message>
        <source>ACTUALISER</source>
        <translation>GÜNCELLE</translation>
    </message>
    <message>
        <source>LANGUE</source>
        <translation>DİL</translation>
    </message>
    <message>
        <source>PARAMÈTRES</source>
        <translation>AYARLAR</translation>
    </message>
    <message>
        <source>QUITTER</source>
        <translation>ÇIKIŞ</translation>
    </message>
    <message>
        <source>SIMPLE  •  PUISSANT  •  ÉLÉGANT</source>
        <translation>BASİT  •  GÜÇLÜ  •  ŞIK</translation>
    </message>
    <message>
        <source>Chargement…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune liste de lecture ni aucun contenu multimédia.</source>
        <translation>VYN Player hiçbir oynatma listesi veya multimedya içeriği sağlamaz.</translation>
    </message>
    <message>
        <source>Pas de sortie audio</source>
        <translation>Ses çıkışı yok</translation>
    </message>
    <message>
        <source>Épisode</source>
        <translation>Bölüm</translation>
    </message>
    <message>
        <source>Aucun résumé disponible.</source>
        <translation>Özet yok.</translation>
    </message>
    <message>
        <source>Contrôle parental</source>
        <translation>Ebeveyn denetimi</translation>
    </message>
    <message>
        <source>Code incorrect</source>
        <translation>Yanlış kod</translation>
    </message>
    <message>
        <source>FILM</source>
        <translation>FİLM</translation>
    </message>
    <message>
        <source>SÉRIE</source>
        <translation>DİZİ</translation>
    </message>
    <message>
        <source>ÉPISODE</source>
        <translation>BÖLÜM</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Orijinal</translation>
    </message>
    <message>
        <source>Remplir</source>
        <translation>Doldur</translation>
    </message>
    <message>
        <source>Étirer</source>
        <translation>Uzat</translation>
    </message>
    <message>
        <source>Piste audio</source>
        <translation>Ses parçası</translation>
    </message>
    <message>
        <source>Piste</source>
        <translation>Parça</translation>
    </message>
    <message>
        <source>Pistes indisponibles pour ce flux</source>
        <translation>Bu yayın için parçalar kullanılamıyor</translation>
    </message>
    <message>
        <source>Flux indisponible. Retour pour réessayer.</source>
        <translation>Yayın kullanılamıyor. Tekrar denemek için Geri.</translation>
    </message>
    <message>
        <source>Impossible de charger les épisodes</source>
        <translation>Bölümler yüklenemedi</translation>
    </message>
    <message>
        <source>Épisode indisponible</source>
        <translation>Bölüm kullanılamıyor</translation>
    </message>
    <message>
        <source>Film indisponible</source>
        <translation>Film kullanılamıyor</translation>
    </message>
    <message>
        <source>Effacer l’historique ?</source>
        <translation>Geçmiş silinsin mi?</translation>
    </message>
    <message>
        <source>Catalogues actualisés</source>
        <translation>Kataloglar yenilendi</translation>
    </message>
    <message>
        <source>Échec partiel</source>
        <translation>Kısmi hata</translation>
    </message>
    <message>
        <source>Actualisation impossible : vérifie la playlist et la connexion</source>
        <translation>Yenilenemedi: oynatma listesini ve bağlantıyı kontrol edin</translation>
    </message>
    <message>
        <source>Flux indisponible</source>
        <translation>Yayın kullanılamıyor</translation>
    </message>
    <message>
        <source>FILMS</source>
        <translation>FİLMLER</translation>
    </message>
    <message>
        <source>Aucun film dans cette catégorie</source>
        <translation>Bu kategoride film yok</translation>
    </message>
    <message>
        <source>Aucun film</source>
        <translation>Film yok</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Nom de la playlist</source>
        <translation>Oynatma listesi adı</translation>
    </message>
    <message>
        <source>URL du serveur</source>
        <translation>Sunucu URL’si</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>URL M3U</source>
        <translation>M3U URL</translation>
    </message>
    <message>
        <source>RADIO</source>
        <translation>RADYO</translation>
    </message>
    <message>
        <source>Aucune station</source>
        <translation>İstasyon yok</translation>
    </message>
    <message>
        <source>Lecture / pause</source>
        <translation>Oynat / duraklat</translation>
    </message>
    <message>
        <source>SÉRIES</source>
        <translation>DİZİLER</translation>
    </message>
    <message>
        <source>Aucune série dans cette catégorie</source>
        <translation>Bu kategoride dizi yok</translation>
    </message>
    <message>
        <source>Aucune série</source>
        <translation>Dizi yok</translation>
    </message>
    <message>
        <source>Regarder les chaînes
en direct</source>
        <translation>Kanalları canlı
izleyin</translation>
    </message>
    <message>
        <source>Parcourir vos films
et vidéos</source>
        <translation>Filmlerinize ve
videolarınıza göz atın</translation>
    </message>
    <message>
        <source>Saisons, épisodes
et reprise</source>
        <translation>Sezonlar, bölümler
ve kaldığınız yerden devam</translation>
    </message>
    <message>
        <source>Écouter vos stations
et flux audio</source>
        <translation>İstasyonlarınızı ve
ses akışlarını dinleyin</translation>
    </message>
    <message>
        <source>Aucune playlist configurée</source>
        <translation>Yapılandırılmış oynatma listesi yok</translation>
    </message>
    <message>
        <source>Séries</source>
        <translation>Diziler</translation>
    </message>
    <message>
        <source>Tous les films</source>
        <translation>Tüm filmler</translation>
    </message>
    <message>
        <source>Toutes les séries</source>
        <translation>Tüm diziler</translation>
    </message>
    <message>
        <source>Quitter VYN Player ?</source>
        <translation>VYN Player’dan çıkılsın mı?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment fermer l’application ?</source>
        <translation>Uygulamayı gerçekten kapatmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>İPTAL</translation>
    </message>
    <message>
        <source>Enregistrement impossible</source>
        <translation>Kaydedilemedi</translation>
    </message>
    <message>
        <source>Toutes les chaînes</source>
        <translation>Tüm kanallar</translation>
    </message>
    <message>
        <source>OK sur une chaîne pour lancer la preview</source>
        <translation>Önizlemeyi başlatmak için bir kanalda OK tuşuna basın</translation>
    </message>
    <message>
        <source>Utilise le bouton plein écran pour ouvrir le lecteur VYN.</source>
        <translation>VYN oynatıcısını açmak için tam ekran düğmesini kullan.</translation>
    </message>
    <message>
        <source>Sélectionne une chaîne. Les informations restent juste sous la preview.</source>
        <translation>Bir kanal seç. Bilgiler önizlemenin hemen altında kalır.</translation>
    </message>
    <message>
        <source>Mot de passe introuvable dans le trousseau</source>
        <translation>Parola anahtarlıkta bulunamadı</translation>
    </message>
    <message>
        <source>Mot de passe non enregistré dans le trousseau</source>
        <translation>Parola anahtarlığa kaydedilmedi</translation>
    </message>
    <message>
        <source>Playlist enregistrée</source>
        <translation>Oynatma listesi kaydedildi</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>Bağlanılıyor…</translation>
    </message>
    <message>
        <source>Échec de connexion</source>
        <translation>Bağlantı başarısız</translation>
    </message>
    <message>
        <source>Aucune catégorie Radio détectée sur ce serveur</source>
        <translation>Bu sunucuda radyo kategorisi bulunamadı</translation>
    </message>
    <message>
        <source>Lecture radio impossible</source>
        <translation>Radyo oynatılamıyor</translation>
    </message>
    <message>
        <source>Aucune sortie audio sur cet ordinateur : la radio ne peut pas être écoutée</source>
        <translation>Bu bilgisayarda ses çıkışı yok: radyo dinlenemiyor</translation>
    </message>
    <message>
        <source>Toutes les radios</source>
        <translation>Tüm radyolar</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Oynatma listesi</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Oynatma</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Configurer la playlist</source>
        <translation>Oynatma listesini yapılandır</translation>
    </message>
    <message>
        <source>Actualisation automatique</source>
        <translation>Otomatik güncelleme</translation>
    </message>
    <message>
        <source>Tous les 4 jours ou sur demande</source>
        <translation>Başlangıçta ve her 96 saatte</translation>
    </message>
    <message>
        <source>Actualiser maintenant</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message>
        <source>Focus TV renforcé</source>
        <translation>Güçlendirilmiş TV odağı</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Meilleure qualité</source>
        <translation>En iyi kalite</translation>
    </message>
    <message>
        <source>Économie de données</source>
        <translation>Veri tasarrufu</translation>
    </message>
    <message>
        <source>Lecteur</source>
        <translation>Oynatıcı</translation>
    </message>
    <message>
        <source>Qualité TV</source>
        <translation>TV kalitesi</translation>
    </message>
    <message>
        <source>Langue audio préférée</source>
        <translation>Tercih edilen ses dili</translation>
    </message>
    <message>
        <source>Vitesse des films</source>
        <translation>Film hızı</translation>
    </message>
    <message>
        <source>Actif : PIN requis avant lecture</source>
        <translation>Açık: oynatmadan önce PIN gerekir</translation>
    </message>
    <message>
        <source>Désactivé</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Verrouiller maintenant</source>
        <translation>Şimdi kilitle</translation>
    </message>
    <message>
        <source>Redemander le PIN à la prochaine lecture</source>
        <translation>Sonraki oynatmada PIN iste</translation>
    </message>
    <message>
        <source>Vider le cache</source>
        <translation>Önbelleği temizle</translation>
    </message>
    <message>
        <source>Conserver la playlist et les favoris</source>
        <translation>Oynatma listesi ve favoriler korunur</translation>
    </message>
    <message>
        <source>Configuration d’usine</source>
        <translation>Fabrika ayarları</translation>
    </message>
    <message>
        <source>Supprimer réglages, playlist, favoris et historique</source>
        <translation>Ayarları, listeyi, favorileri ve geçmişi sil</translation>
    </message>
    <message>
        <source>Contenu</source>
        <translation>İçerik</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune playlist ni contenu multimédia.</source>
        <translation>VYN Player oynatma listesi veya medya içeriği sağlamaz.</translation>
    </message>
    <message>
        <source>Opération impossible. Vérifie la connexion et réessaie.</source>
        <translation>İşlem yapılamadı. Bağlantıyı kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Verrouillé</source>
        <translation>Kilitlendi</translation>
    </message>
    <message>
        <source>Créer un code parental</source>
        <translation>Ebeveyn kodu oluştur</translation>
    </message>
    <message>
        <source>Confirmer le code</source>
        <translation>Kodu onayla</translation>
    </message>
    <message>
        <source>Les codes ne correspondent pas</source>
        <translation>Kodlar eşleşmiyor</translation>
    </message>
    <message>
        <source>Vider le cache ?</source>
        <translation>Önbellek temizlensin mi?</translation>
    </message>
    <message>
        <source>Cache supprimé</source>
        <translation>Önbellek temizlendi</translation>
    </message>
    <message>
        <source>Supprimer toutes les données VYN Player ?</source>
        <translation>Tüm VYN Player verileri silinsin mi?</translation>
    </message>
    <message>
        <source>Aucune playlist</source>
        <translation>Oynatma listesi yok</translation>
    </message>
    <message>
        <source>Aucune source configurée</source>
        <translation>Yapılandırılmış kaynak yok</translation>
    </message>
    <message>
        <source>DIRECT</source>
        <translation>CANLI</translation>
    </message>
    <message>
        <source>Aucune chaîne</source>
        <translation>Kanal yok</translation>
    </message>
    <message>
        <source>Ex. Maison</source>
        <translation>Örn. Ev</translation>
    </message>
    <message>
        <source>XTREAM CODES</source>
        <translation>XTREAM CODES</translation>
    </message>
    <message>
        <source>Serveur + utilisateur + mot de passe</source>
        <translation>Sunucu + kullanıcı + parola</translation>
    </message>
    <message>
        <source>M3U / URL</source>
        <translation>M3U / URL</translation>
    </message>
    <message>
        <source>Lien direct vers une playlist</source>
        <translation>Oynatma listesine doğrudan bağlantı</translation>
    </message>
    <message>
        <source>http://serveur:port</source>
        <translation>http://sunucu:port</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>nom d’utilisateur</source>
        <translation>kullanıcı adı</translation>
    </message>
    <message>
        <source>mot de passe</source>
        <translation>parola</translation>
    </message>
    <message>
        <source>http://serveur/get.php?...</source>
        <translation>http://sunucu/get.php?...</translation>
    </message>
    <message>
        <source>EN PAUSE</source>
        <translation>DURAKLATILDI</translation>
    </message>
    <message>
        <source>TV • Films • Séries • Radio</source>
        <translation>TV • Filmler • Diziler • Radyo</translation>
    </message>
    <message>
        <source>CLASSIQUE VYN</source>
        <translation>VYN KLASİK</translation>
    </message>
    <message>
        <source>Noir et or · intégré</source>
        <translation>Siyah ve altın · yerleşik</translation>
    </message>
    <message>
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message>
        <source>Version …</source>
        <translation>Sürüm …</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Données locales</source>
        <translation>Yerel veriler</translation>
    </message>
    <message>
        <source>Les playlists, favoris, réglages et historiques sont enregistrés sur cet ordinateur dans un espace propre à Zora.
Les serveurs de playlists, images et médias que vous configurez reçoivent les requêtes nécessaires à la lecture. Aucun contenu n’est fourni.</source>
        <translation>Oynatma listeleri, favoriler, ayarlar ve geçmiş bu bilgisayarda Zora’ya ayrılmış bir alanda saklanır.
Yapılandırdığınız oynatma listesi, görsel ve medya sunucuları yalnızca oynatma için gereken istekleri alır. Hiçbir içerik sağlanmaz.</translation>
    </message>
    <message>
        <source>Non testé</source>
        <translation>Test edilmedi</translation>
    </message>
    <message>
        <source>%1 chaînes • %2 catégories chargées</source>
        <translation>%1 kanal • %2 kategori yüklendi</translation>
    </message>
    <message>
        <source>Connexion OK : %1 chaînes chargées</source>
        <translation>Bağlandı: %1 kanal yüklendi</translation>
    </message>
    <message>
        <source>Supprimer la playlist ?</source>
        <translation>Oynatma listesi silinsin mi?</translation>
    </message>
    <message>
        <source>Les identifiants et les chaînes enregistrés sur cet appareil seront effacés.</source>
        <translation>Bu cihazda kayıtlı giriş bilgileri ve kanallar silinecek.</translation>
    </message>
    <message>
        <source>Playlist supprimée</source>
        <translation>Oynatma listesi silindi</translation>
    </message>
    <message>
        <source>Le démarrage a échoué. Fermez puis relancez VYN. Vos données sont conservées.</source>
        <translation>Başlatma başarısız oldu. VYN’i kapatıp yeniden açın. Verileriniz korunur.</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Yeniden bağlanılıyor…</translation>
    </message>
    <message>
        <source>Le flux ne peut pas être lu</source>
        <translation>Yayın oynatılamıyor</translation>
    </message>
    <message>
        <source>Le flux s’est interrompu</source>
        <translation>Yayın kesildi</translation>
    </message>
    <message>
        <source>Sources indisponibles. Nouvelle tentative automatique…</source>
        <translation>Kaynaklar kullanılamıyor. Otomatik olarak yeniden deneniyor…</translation>
    </message>
    <message>
        <source>Aucune image reçue</source>
        <translation>Görüntü alınamadı</translation>
    </message>
    <message>
        <source>Serveur introuvable</source>
        <translation>Sunucu bulunamadı</translation>
    </message>
    <message>
        <source>Connexion refusée par le serveur</source>
        <translation>Sunucu bağlantıyı reddetti</translation>
    </message>
    <message>
        <source>Chaîne introuvable sur le serveur (404)</source>
        <translation>Kanal sunucuda bulunamadı (404)</translation>
    </message>
    <message>
        <source>Accès refusé par le serveur</source>
        <translation>Sunucu erişimi reddetti</translation>
    </message>
    <message>
        <source>Le serveur est en panne</source>
        <translation>Sunucu arızalı</translation>
    </message>
    <message>
        <source>Le serveur a refusé la demande</source>
        <translation>Sunucu isteği reddetti</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas</source>
        <translation>Sunucu yanıt vermiyor</translation>
    </message>
    <message>
        <source>TV / Radio</source>
        <translation>TV / Radyo</translation>
    </message>
    <message>
        <source>Films</source>
        <translation>Filmler</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animasyonlar</translation>
    </message>
    <message>
        <source>Coupées aussi quand le système demande moins d’animations</source>
        <translation>Sistem daha az animasyon istediğinde de kapanır</translation>
    </message>
    <message>
        <source>Aucun trousseau de mots de passe sur cet ordinateur : le mot de passe sera demandé à chaque démarrage</source>
        <translation>Bu bilgisayarda parola anahtarlığı yok: parola her başlatmada sorulacak</translation>
    </message>
    <message>
        <source>Mot de passe à saisir</source>
        <translation>Parola girilmeli</translation>
    </message>
    <message>
        <source>Compte refusé : vérifie l’utilisateur et le mot de passe.</source>
        <translation>Hesap reddedildi: kullanıcı adını ve parolayı kontrol edin.</translation>
    </message>
    <message>
        <source>Abonnement expiré le %1.</source>
        <translation>Abonelik %1 tarihinde sona erdi.</translation>
    </message>
    <message>
        <source>Abonnement expiré.</source>
        <translation>Abonelik sona erdi.</translation>
    </message>
    <message>
        <source>Limite de connexions du compte atteinte (%1) : les chaînes peuvent être refusées.</source>
        <translation>Hesabın bağlantı sınırına ulaşıldı (%1): kanallar reddedilebilir.</translation>
    </message>
    <message>
        <source>Réponse illisible : ce serveur ne répond pas comme un serveur Xtream.</source>
        <translation>Okunamayan yanıt: bu sunucu bir Xtream sunucusu gibi yanıt vermiyor.</translation>
    </message>
    <message>
        <source>Liste des chaînes illisible.</source>
        <translation>Kanal listesi okunamıyor.</translation>
    </message>
    <message>
        <source>Aucune chaîne sur ce compte.</source>
        <translation>Bu hesapta kanal yok.</translation>
    </message>
    <message>
        <source>Page web reçue au lieu d’une playlist : vérifie l’adresse.</source>
        <translation>Çalma listesi yerine bir web sayfası geldi: adresi kontrol edin.</translation>
    </message>
    <message>
        <source>Fichier vide : le serveur n’a rien envoyé.</source>
        <translation>Boş dosya: sunucu hiçbir şey göndermedi.</translation>
    </message>
    <message>
        <source>Playlist vide : aucune chaîne.</source>
        <translation>Boş çalma listesi: kanal yok.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une playlist M3U.</source>
        <translation>Bu dosya bir M3U çalma listesi değil.</translation>
    </message>
    <message>
        <source>Le serveur a répondu HTTP %1.</source>
        <translation>Sunucu HTTP %1 yanıtı verdi.</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas (délai dépassé).</source>
        <translation>Sunucu yanıt vermiyor (zaman aşımı).</translation>
    </message>
    <message>
        <source>Serveur introuvable : vérifie l’adresse.</source>
        <translation>Sunucu bulunamadı: adresi kontrol edin.</translation>
    </message>
    <message>
        <source>Serveur injoignable : vérifie la connexion réseau.</source>
        <translation>Sunucuya ulaşılamıyor: ağ bağlantısını kontrol edin.</translation>
    </message>
    <message>
        <source>Connexion refusée : aucun service à cette adresse et ce port.</source>
        <translation>Bağlantı reddedildi: bu adres ve bağlantı noktasında hizmet yok.</translation>
    </message>
    <message>
        <source>Certificat du serveur refusé : connexion sécurisée impossible.</source>
        <translation>Sunucu sertifikası reddedildi: güvenli bağlantı kurulamıyor.</translation>
    </message>
    <message>
        <source>Connexion coupée par le serveur.</source>
        <translation>Bağlantı sunucu tarafından kesildi.</translation>
    </message>
    <message>
        <source>Adresse invalide.</source>
        <translation>Geçersiz adres.</translation>
    </message>
    <message>
        <source>Réponse du serveur trop volumineuse.</source>
        <translation>Sunucu yanıtı çok büyük.</translation>
    </message>
    <message>
        <source>Erreur réseau.</source>
        <translation>Ağ hatası.</translation>
    </message>
    <message>
        <source>Réponse du serveur illisible.</source>
        <translation>Sunucu yanıtı okunamıyor.</translation>
    </message>
    <message>
        <source>Chargement impossible.</source>
        <translation>Yüklenemedi.</translation>
    </message>
    <message>
        <source>Lien d’export Xtream : il sera enregistré comme serveur Xtream, avec son utilisateur et son mot de passe.</source>
        <translation>Xtream dışa aktarma bağlantısı: kullanıcı adı ve parolasıyla bir Xtream sunucusu olarak kaydedilecek.</translation>
    </message>
    <message>
        <source>Actualisation impossible : %1</source>
        <translation>Yenilenemedi: %1</translation>
    </message>
    <message>
        <source>Épisode suivant dans %1 s</source>
        <translation>Sonraki bölüm %1 sn içinde</translation>
    </message>
    <message>
        <source>Fin de la lecture</source>
        <translation>Oynatma bitti</translation>
    </message>
    <message>
        <source>Lire maintenant</source>
        <translation>Şimdi oynat</translation>
    </message>
    <message>
        <source>Revoir</source>
        <translation>Yeniden izle</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Vu en dernier</source>
        <translation>Son izlenen</translation>
    </message>
    <message>
        <source>Son coupé</source>
        <translation>Ses kapalı</translation>
    </message>
    <message>
        <source>Lecture en cours</source>
        <translation>Oynatılıyor</translation>
    </message>
</context>
</TS>
