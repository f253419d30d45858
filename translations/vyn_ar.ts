<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="fr">
<context>
    <name>Vyn</name>
    <message>
        <source>Annuler</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>↑ ↓  Naviguer     OK  Sélectionner     Retour  Fermer</source>
        <translation>↑ ↓  تنقل     OK  اختيار     رجوع  إغلاق</translation>
    </message>
    <message>
        <source>Code PIN (4 à 8 chiffres)</source>
        <translation>رمز PIN (من 4 إلى 8 أرقام)</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>MAINTENANT</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>ENSUITE</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>CH+ / CH−  ou  Page ↑ / Page ↓  Changer de chaîne</source>
        <translation>CH+ / CH−  أو  Page ↑ / Page ↓  تغيير القناة</translation>
    </message>
    <message>
        <source>Format de l’image</source>
        <translation>تنسيق الصورة</translation>
    </message>
    <message>
        <source>Sous-titres</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>Désactivés</source>
        <translation>معطّلة</translation>
    </message>
    <message>
        <source>Pistes audio</source>
        <translation>المسارات الصوتية</translation>
    </message>
    <message>
        <source>Aucune piste audio disponible</source>
        <translation>لا يتوفر أي مسار صوتي</translation>
    </message>
    <message>
        <source>Lecture impossible</source>
        <translation>تعذّر التشغيل</translation>
    </message>
    <message>
        <source>EN DIRECT</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>Retour à la liste</source>
        <translation>العودة إلى القائمة</translation>
    </message>
    <message>
        <source>Catégories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>الجديد</translation>
    </message>
    <message>
        <source>Sans catégorie</source>
        <translation>بدون فئة</translation>
    </message>
    <message>
        <source>Saisons</source>
        <translation>المواسم</translation>
    </message>
    <message>
        <source>Saison</source>
        <translation>الموسم</translation>
    </message>
    <message>
        <source>Épisodes</source>
        <translation>الحلقات</translation>
    </message>
    <message>
        <source>Aucun épisode</source>
        <translation>لا توجد حلقات</translation>
    </message>
    <message>
        <source>LIRE L’ÉPISODE</source>
        <translation>تشغيل الحلقة</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>البحث</translation>
    </message>
    <message>
        <source>Rechercher un titre</source>
        <translation>ابحث عن عنوان</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>RECHERCHE</source>
        <translation>البحث</translation>
    </message>
    <message>
        <source>CONTENU</source>
        <translation>المحتوى</translation>
    </message>
    <message>
        <source>Chargement impossible</source>
        <translation>تعذر التحميل</translation>
    </message>
    <message>
        <source>Aucun résultat</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <source>LIRE</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>مفضلة</translation>
    </message>
    <message>
        <source>Chaînes</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Aucune playlist chargée</source>
        <translation>لم يتم تحميل أي قائمة تشغيل</translation>
    </message>
    <message>
        <source>CONFIGURATION DE LA PLAYLIST</source>
        <translation>إعداد قائمة التشغيل</translation>
    </message>
    <message>
        <source>Navigation télécommande : OK sur chaque champ passe automatiquement au suivant.</source>
        <translation>التنقل بجهاز التحكم: زر OK في كل حقل ينقلك إلى الحقل التالي.</translation>
    </message>
    <message>
        <source>SUPPRIMER</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>ENREGISTRER</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>CONNEXION…</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message>
        <source>VALIDER ET CHARGER</source>
        <translation>تأكيد وتحميل</translation>
    </message>
    <message>
        <source>EN LECTURE</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message>
        <source>OK sur une station pour écouter</source>
        <translation>اضغط OK على محطة للاستماع</translation>
    </message>
    <message>
        <source>Langue de l’interface</source>
        <translation>لغة الواجهة</translation>
    </message>
    <message>
        <source>BIENVENUE</source>
        <translation>مرحبًا</translation>
    </message>
    <message>
        <source>Votre univers, simplement.</source>
        <translation>عالمك، ببساطة.</translation>
    </message>
    <message>
        <source>PLAYLIST</source>
        <translation>قائمة التشغيل</translation>
    </message>
    <message>
        <source>ACTUALISATION...</source>
        <translation>جارٍ التحديث...</translation>
    </message>
    <message>
        <source>ACTUALISER</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>LANGUE</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>PARAMÈTRES</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>QUITTER</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>SIMPLE  •  PUISSANT  •  ÉLÉGANT</source>
        <translation>بسيط  •  قوي  •  أنيق</translation>
    </message>
    <message>
        <source>Chargement…</source>
        <translation>جارٍ التحميل…</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune liste de lecture ni aucun contenu multimédia.</source>
        <translation>لا يوفّر VYN Player أي قوائم تشغيل أو محتوى وسائط.</translation>
    </message>
    <message>
        <source>Pas de sortie audio</source>
        <translation>لا يوجد مخرج صوت</translation>
    </message>
    <message>
        <source>Épisode</source>
        <translation>الحلقة</translation>
    </message>
    <message>
        <source>Aucun résumé disponible.</source>
        <translation>لا يتوفر ملخص.</translation>
    </message>
    <message>
        <source>Contrôle parental</source>
        <translation>الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Code incorrect</source>
        <translation>رمز غير صحيح</translation>
    </message>
    <message>
        <source>FILM</source>
        <translation>فيلم</translation>
    </message>
    <message>
        <source>SÉRIE</source>
        <translation>مسلسل</translation>
    </message>
    <message>
        <source>ÉPISODE</source>
        <translation>حلقة</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>الأصلي</translation>
    </message>
    <message>
        <source>Remplir</source>
        <translation>ملء</translation>
    </message>
    <message>
        <source>Étirer</source>
        <translation>تمديد</translation>
    </message>
    <message>
        <source>Piste audio</source>
        <translation>مسار صوتي</translation>
    </message>
    <message>
        <source>Piste</source>
        <translation>مسار</translation>
    </message>
    <message>
        <source>Pistes indisponibles pour ce flux</source>
        <translation>المسارات غير متاحة لهذا البث</translation>
    </message>
    <message>
        <source>Flux indisponible. Retour pour réessayer.</source>
        <translation>البث غير متاح. اضغط رجوع لإعادة المحاولة.</translation>
    </message>
    <message>
        <source>Impossible de charger les épisodes</source>
        <translation>تعذّر تحميل الحلقات</translation>
    </message>
    <message>
        <source>Épisode indisponible</source>
        <translation>الحلقة غير متاحة</translation>
    </message>
    <message>
        <source>Film indisponible</source>
        <translation>الفيلم غير متاح</translation>
    </message>
    <message>
        <source>Effacer l’historique ?</source>
        <translation>مسح السجل؟</translation>
    </message>
    <message>
        <source>Catalogues actualisés</source>
        <translation>تم تحديث الفهارس</translation>
    </message>
    <message>
        <source>Échec partiel</source>
        <translation>فشل جزئي</translation>
    </message>
    <message>
        <source>Actualisation impossible : vérifie la playlist et la connexion</source>
        <translation>تعذّر التحديث: تحقّق من قائمة التشغيل والاتصال</translation>
    </message>
    <message>
        <source>Flux indisponible</source>
        <translation>البث غير متاح</translation>
    </message>
    <message>
        <source>FILMS</source>
        <translation>أفلام</translation>
    </message>
    <message>
        <source>Aucun film dans cette catégorie</source>
        <translation>لا توجد أفلام في هذه الفئة</translation>
    </message>
    <message>
        <source>Aucun film</source>
        <translation>لا توجد أفلام</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلفاز</translation>
    </message>
    <message>
        <source>Nom de la playlist</source>
        <translation>اسم قائمة التشغيل</translation>
    </message>
    <message>
        <source>URL du serveur</source>
        <translation>عنوان الخادم</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>URL M3U</source>
        <translation>رابط M3U</translation>
    </message>
    <message>
        <source>RADIO</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>Aucune station</source>
        <translation>لا توجد محطات</translation>
    </message>
    <message>
        <source>Lecture / pause</source>
        <translation>تشغيل / إيقاف مؤقت</translation>
    </message>
    <message>
        <source>SÉRIES</source>
        <translation>مسلسلات</translation>
    </message>
    <message>
        <source>Aucune série dans cette catégorie</source>
        <translation>لا توجد مسلسلات في هذه الفئة</translation>
    </message>
    <message>
        <source>Aucune série</source>
        <translation>لا توجد مسلسلات</translation>
    </message>
    <message>
        <source>Regarder les chaînes
en direct</source>
        <translation>شاهد القنوات
مباشرة</translation>
    </message>
    <message>
        <source>Parcourir vos films
et vidéos</source>
        <translation>تصفّح أفلامك
ومقاطع الفيديو</translation>
    </message>
    <message>
        <source>Saisons, épisodes
et reprise</source>
        <translation>المواسم والحلقات
ومتابعة المشاهدة</translation>
    </message>
    <message>
        <source>Écouter vos stations
et flux audio</source>
        <translation>استمع إلى محطاتك
والبث الصوتي</translation>
    </message>
    <message>
        <source>Aucune playlist configurée</source>
        <translation>لم يتم إعداد قائمة تشغيل</translation>
    </message>
    <message>
        <source>Séries</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Tous les films</source>
        <translation>كل الأفلام</translation>
    </message>
    <message>
        <source>Toutes les séries</source>
        <translation>كل المسلسلات</translation>
    </message>
    <message>
        <source>Quitter VYN Player ?</source>
        <translation>الخروج من VYN Player؟</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment fermer l’application ?</source>
        <translation>هل تريد حقًا إغلاق التطبيق؟</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Enregistrement impossible</source>
        <translation>تعذّر الحفظ</translation>
    </message>
    <message>
        <source>Toutes les chaînes</source>
        <translation>كل القنوات</translation>
    </message>
    <message>
        <source>OK sur une chaîne pour lancer la preview</source>
        <translation>اضغط OK على قناة لبدء المعاينة</translation>
    </message>
    <message>
        <source>Utilise le bouton plein écran pour ouvrir le lecteur VYN.</source>
        <translation>استخدم زر ملء الشاشة لفتح مشغّل VYN.</translation>
    </message>
    <message>
        <source>Sélectionne une chaîne. Les informations restent juste sous la preview.</source>
        <translation>اختر قناة. تظهر المعلومات أسفل المعاينة.</translation>
    </message>
    <message>
        <source>Mot de passe introuvable dans le trousseau</source>
        <translation>لم يتم العثور على كلمة المرور في الخزنة</translation>
    </message>
    <message>
        <source>Mot de passe non enregistré dans le trousseau</source>
        <translation>لم يتم حفظ كلمة المرور في الخزنة</translation>
    </message>
    <message>
        <source>Playlist enregistrée</source>
        <translation>تم حفظ قائمة التشغيل</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message>
        <source>Échec de connexion</source>
        <translation>فشل الاتصال</translation>
    </message>
    <message>
        <source>Aucune catégorie Radio détectée sur ce serveur</source>
        <translation>لم يتم العثور على فئة راديو على هذا الخادم</translation>
    </message>
    <message>
        <source>Lecture radio impossible</source>
        <translation>تعذر تشغيل الراديو</translation>
    </message>
    <message>
        <source>Aucune sortie audio sur cet ordinateur : la radio ne peut pas être écoutée</source>
        <translation>لا يوجد مخرج صوت على هذا الحاسوب: لا يمكن الاستماع إلى الراديو</translation>
    </message>
    <message>
        <source>Toutes les radios</source>
        <translation>كل المحطات الإذاعية</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>قائمة التشغيل</translation>
    </message>
    <message>
        <source>Apparence</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>التشغيل</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>حول التطبيق</translation>
    </message>
    <message>
        <source>Configurer la playlist</source>
        <translation>إعداد قائمة التشغيل</translation>
    </message>
    <message>
        <source>Actualisation automatique</source>
        <translation>التحديث التلقائي</translation>
    </message>
    <message>
        <source>Tous les 4 jours ou sur demande</source>
        <translation>عند التشغيل وكل 96 ساعة</translation>
    </message>
    <message>
        <source>Actualiser maintenant</source>
        <translation>التحديث الآن</translation>
    </message>
    <message>
        <source>Focus TV renforcé</source>
        <translation>تركيز التلفاز المعزَّز</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Meilleure qualité</source>
        <translation>أفضل جودة</translation>
    </message>
    <message>
        <source>Économie de données</source>
        <translation>توفير البيانات</translation>
    </message>
    <message>
        <source>Lecteur</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Qualité TV</source>
        <translation>جودة التلفاز</translation>
    </message>
    <message>
        <source>Langue audio préférée</source>
        <translation>لغة الصوت المفضلة</translation>
    </message>
    <message>
        <source>Vitesse des films</source>
        <translation>سرعة الأفلام</translation>
    </message>
    <message>
        <source>Actif : PIN requis avant lecture</source>
        <translation>مفعّل: رمز PIN مطلوب قبل التشغيل</translation>
    </message>
    <message>
        <source>Désactivé</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Verrouiller maintenant</source>
        <translation>القفل الآن</translation>
    </message>
    <message>
        <source>Redemander le PIN à la prochaine lecture</source>
        <translation>طلب رمز PIN عند التشغيل التالي</translation>
    </message>
    <message>
        <source>Vider le cache</source>
        <translation>مسح ذاكرة التخزين المؤقت</translation>
    </message>
    <message>
        <source>Conserver la playlist et les favoris</source>
        <translation>الاحتفاظ بقائمة التشغيل والمفضلة</translation>
    </message>
    <message>
        <source>Configuration d’usine</source>
        <translation>إعدادات المصنع</translation>
    </message>
    <message>
        <source>Supprimer réglages, playlist, favoris et historique</source>
        <translation>حذف الإعدادات وقائمة التشغيل والمفضلة والسجل</translation>
    </message>
    <message>
        <source>Contenu</source>
        <translation>المحتوى</translation>
    </message>
    <message>
        <source>VYN Player ne fournit aucune playlist ni contenu multimédia.</source>
        <translation>لا يوفّر VYN Player أي قوائم تشغيل أو محتوى وسائط.</translation>
    </message>
    <message>
        <source>Opération impossible. Vérifie la connexion et réessaie.</source>
        <translation>تعذّرت العملية. تحقّق من الاتصال وأعد المحاولة.</translation>
    </message>
    <message>
        <source>Verrouillé</source>
        <translation>مقفل</translation>
    </message>
    <message>
        <source>Créer un code parental</source>
        <translation>إنشاء رمز الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Confirmer le code</source>
        <translation>تأكيد الرمز</translation>
    </message>
    <message>
        <source>Les codes ne correspondent pas</source>
        <translation>الرمزان غير متطابقين</translation>
    </message>
    <message>
        <source>Vider le cache ?</source>
        <translation>مسح ذاكرة التخزين المؤقت؟</translation>
    </message>
    <message>
        <source>Cache supprimé</source>
        <translation>تم مسح ذاكرة التخزين المؤقت</translation>
    </message>
    <message>
        <source>Supprimer toutes les données VYN Player ?</source>
        <translation>حذف كل بيانات VYN Player؟</translation>
    </message>
    <message>
        <source>Aucune playlist</source>
        <translation>لا توجد قائمة تشغيل</translation>
    </message>
    <message>
        <source>Aucune source configurée</source>
        <translation>لم يتم إعداد أي مصدر</translation>
    </message>
    <message>
        <source>DIRECT</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>Aucune chaîne</source>
        <translation>لا توجد قنوات</translation>
    </message>
    <message>
        <source>Ex. Maison</source>
        <translation>مثال: المنزل</translation>
    </message>
    <message>
        <source>XTREAM CODES</source>
        <translation>XTREAM CODES</translation>
    </message>
    <message>
        <source>Serveur + utilisateur + mot de passe</source>
        <translation>الخادم + المستخدم + كلمة المرور</translation>
    </message>
    <message>
        <source>M3U / URL</source>
        <translation>M3U / URL</translation>
    </message>
    <message>
        <source>Lien direct vers une playlist</source>
        <translation>رابط مباشر إلى قائمة تشغيل</translation>
    </message>
    <message>
        <source>http://serveur:port</source>
        <translation>http://server:port</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>nom d’utilisateur</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>mot de passe</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>http://serveur/get.php?...</source>
        <translation>http://server/get.php?...</translation>
    </message>
    <message>
        <source>EN PAUSE</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>TV • Films • Séries • Radio</source>
        <translation>التلفاز • الأفلام • المسلسلات • الراديو</translation>
    </message>
    <message>
        <source>CLASSIQUE VYN</source>
        <translation>VYN الكلاسيكي</translation>
    </message>
    <message>
        <source>Noir et or · intégré</source>
        <translation>أسود وذهبي · مدمج</translation>
    </message>
    <message>
        <source>Xtream Codes</source>
        <translation>Xtream Codes</translation>
    </message>
    <message>
        <source>Version …</source>
        <translation>الإصدار …</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Données locales</source>
        <translation>البيانات المحلية</translation>
    </message>
    <message>
        <source>Les playlists, favoris, réglages et historiques sont enregistrés sur cet ordinateur dans un espace propre à Zora.
Les serveurs de playlists, images et médias que vous configurez reçoivent les requêtes nécessaires à la lecture. Aucun contenu n’est fourni.</source>
        <translation>تُحفظ قوائم التشغيل والمفضلة والإعدادات والسجل على هذا الحاسوب في مساحة خاصة بـ Zora.
تتلقى خوادم قوائم التشغيل والصور والوسائط التي تضبطها الطلبات اللازمة للتشغيل فقط. لا يُقدَّم أي محتوى.</translation>
    </message>
    <message>
        <source>Non testé</source>
        <translation>لم يُختبر</translation>
    </message>
    <message>
        <source>%1 chaînes • %2 catégories chargées</source>
        <translation>تم تحميل %1 قناة • %2 فئة</translation>
    </message>
    <message>
        <source>Connexion OK : %1 chaînes chargées</source>
        <translation>تم الاتصال: تم تحميل %1 قناة</translation>
    </message>
    <message>
        <source>Supprimer la playlist ?</source>
        <translation>حذف قائمة التشغيل؟</translation>
    </message>
    <message>
        <source>Les identifiants et les chaînes enregistrés sur cet appareil seront effacés.</source>
        <translation>سيتم مسح بيانات الدخول والقنوات المحفوظة على هذا الجهاز.</translation>
    </message>
    <message>
        <source>Playlist supprimée</source>
        <translation>تم حذف قائمة التشغيل</translation>
    </message>
    <message>
        <source>Le démarrage a échoué. Fermez puis relancez VYN. Vos données sont conservées.</source>
        <translation>فشل بدء التشغيل. أغلق VYN ثم أعد تشغيله. بياناتك محفوظة.</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>جارٍ إعادة الاتصال…</translation>
    </message>
    <message>
        <source>Le flux ne peut pas être lu</source>
        <translation>تعذّر تشغيل البث</translation>
    </message>
    <message>
        <source>Le flux s’est interrompu</source>
        <translation>انقطع البث</translation>
    </message>
    <message>
        <source>Sources indisponibles. Nouvelle tentative automatique…</source>
        <translation>المصادر غير متاحة. جارٍ إعادة المحاولة تلقائيًا…</translation>
    </message>
    <message>
        <source>Aucune image reçue</source>
        <translation>لم تُستقبل أي صورة</translation>
    </message>
    <message>
        <source>Serveur introuvable</source>
        <translation>تعذّر العثور على الخادم</translation>
    </message>
    <message>
        <source>Connexion refusée par le serveur</source>
        <translation>رفض الخادم الاتصال</translation>
    </message>
    <message>
        <source>Chaîne introuvable sur le serveur (404)</source>
        <translation>القناة غير موجودة على الخادم (404)</translation>
    </message>
    <message>
        <source>Accès refusé par le serveur</source>
        <translation>رفض الخادم الوصول</translation>
    </message>
    <message>
        <source>Le serveur est en panne</source>
        <translation>الخادم معطّل</translation>
    </message>
    <message>
        <source>Le serveur a refusé la demande</source>
        <translation>رفض الخادم الطلب</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas</source>
        <translation>الخادم لا يستجيب</translation>
    </message>
    <message>
        <source>TV / Radio</source>
        <translation>التلفاز / الراديو</translation>
    </message>
    <message>
        <source>Films</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>الرسوم المتحركة</translation>
    </message>
    <message>
        <source>Coupées aussi quand le système demande moins d’animations</source>
        <translation>تتوقف أيضًا عندما يطلب النظام تقليل الرسوم المتحركة</translation>
    </message>
    <message>
        <source>Aucun trousseau de mots de passe sur cet ordinateur : le mot de passe sera demandé à chaque démarrage</source>
        <translation>لا توجد خزنة لكلمات المرور على هذا الكمبيوتر: ستُطلب كلمة المرور عند كل تشغيل</translation>
    </message>
    <message>
        <source>Mot de passe à saisir</source>
        <translation>كلمة المرور مطلوبة</translation>
    </message>
    <message>
        <source>Compte refusé : vérifie l’utilisateur et le mot de passe.</source>
        <translation>تم رفض الحساب: تحقق من اسم المستخدم وكلمة المرور.</translation>
    </message>
    <message>
        <source>Abonnement expiré le %1.</source>
        <translation>انتهى الاشتراك في %1.</translation>
    </message>
    <message>
        <source>Abonnement expiré.</source>
        <translation>انتهى الاشتراك.</translation>
    </message>
    <message>
        <source>Limite de connexions du compte atteinte (%1) : les chaînes peuvent être refusées.</source>
        <translation>تم بلوغ حد اتصالات الحساب (%1): قد يتم رفض القنوات.</translation>
    </message>
    <message>
        <source>Réponse illisible : ce serveur ne répond pas comme un serveur Xtream.</source>
        <translation>رد غير مقروء: هذا الخادم لا يجيب كخادم Xtream.</translation>
    </message>
    <message>
        <source>Liste des chaînes illisible.</source>
        <translation>قائمة القنوات غير مقروءة.</translation>
    </message>
    <message>
        <source>Aucune chaîne sur ce compte.</source>
        <translation>لا توجد قنوات في هذا الحساب.</translation>
    </message>
    <message>
        <source>Page web reçue au lieu d’une playlist : vérifie l’adresse.</source>
        <translation>تم استلام صفحة ويب بدلاً من قائمة التشغيل: تحقق من العنوان.</translation>
    </message>
    <message>
        <source>Fichier vide : le serveur n’a rien envoyé.</source>
        <translation>ملف فارغ: لم يرسل الخادم أي شيء.</translation>
    </message>
    <message>
        <source>Playlist vide : aucune chaîne.</source>
        <translation>قائمة تشغيل فارغة: لا توجد قنوات.</translation>
    </message>
    <message>
        <source>Ce fichier n’est pas une playlist M3U.</source>
        <translation>هذا الملف ليس قائمة تشغيل M3U.</translation>
    </message>
    <message>
        <source>Le serveur a répondu HTTP %1.</source>
        <translation>أجاب الخادم بـ HTTP %1.</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas (délai dépassé).</source>
        <translation>الخادم لا يجيب (انتهت المهلة).</translation>
    </message>
    <message>
        <source>Serveur introuvable : vérifie l’adresse.</source>
        <translation>لم يتم العثور على الخادم: تحقق من العنوان.</translation>
    </message>
    <message>
        <source>Serveur injoignable : vérifie la connexion réseau.</source>
        <translation>تعذر الوصول إلى الخادم: تحقق من اتصال الشبكة.</translation>
    </message>
    <message>
        <source>Connexion refusée : aucun service à cette adresse et ce port.</source>
        <translation>تم رفض الاتصال: لا توجد خدمة على هذا العنوان والمنفذ.</translation>
    </message>
    <message>
        <source>Certificat du serveur refusé : connexion sécurisée impossible.</source>
        <translation>تم رفض شهادة الخادم: لا يمكن إنشاء اتصال آمن.</translation>
    </message>
    <message>
        <source>Connexion coupée par le serveur.</source>
        <translation>قطع الخادم الاتصال.</translation>
    </message>
    <message>
        <source>Adresse invalide.</source>
        <translation>عنوان غير صالح.</translation>
    </message>
    <message>
        <source>Réponse du serveur trop volumineuse.</source>
        <translation>رد الخادم كبير جدًا.</translation>
    </message>
    <message>
        <source>Erreur réseau.</source>
        <translation>خطأ في الشبكة.</translation>
    </message>
    <message>
        <source>Réponse du serveur illisible.</source>
        <translation>رد الخادم غير مقروء.</translation>
    </message>
    <message>
        <source>Chargement impossible.</source>
        <translation>تعذر التحميل.</translation>
    </message>
    <message>
        <source>Lien d’export Xtream : il sera enregistré comme serveur Xtream, avec son utilisateur et son mot de passe.</source>
        <translation>رابط تصدير Xtream: سيتم حفظه كخادم Xtream مع اسم المستخدم وكلمة المرور.</translation>
    </message>
    <message>
        <source>Actualisation impossible : %1</source>
        <translation>تعذر التحديث: %1</translation>
    </message>
    <message>
        <source>Épisode suivant dans %1 s</source>
        <translation>الحلقة التالية خلال %1 ث</translation>
    </message>
    <message>
        <source>Fin de la lecture</source>
        <translation>انتهى التشغيل</translation>
    </message>
    <message>
        <source>Lire maintenant</source>
        <translation>تشغيل الآن</translation>
    </message>
    <message>
        <source>Revoir</source>
        <translation>مشاهدة مجددًا</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Vu en dernier</source>
        <translation>آخر ما شوهد</translation>
    </message>
    <message>
        <source>Son coupé</source>
        <translation>الصوت مكتوم</translation>
    </message>
    <message>
        <source>Lecture en cours</source>
        <translation>تشغيل جارٍ</translation>
    </message>
</context>
</TS>
