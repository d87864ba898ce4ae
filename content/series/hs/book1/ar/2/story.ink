INCLUDE ../../variables.ink

-> library

=== library ===
CMD PlayMusic nocturne
CMD FadeToBG Library
CMD Breadcrumb 1
Narrator: مع غسق اليوم التالي تكونين قد فتّشتِ أربعين رفًّا، فوجدتِ أحد عشر فنجانًا ولم تجدي عمّتك.
Wren: جئتُ بالكعك والأقاويل وخطّة. والخطّة في معظمها كعك. #fe_happy
{trusted_elias:
    Elias: وأنا أعدتُ النجمة الجصّية. لقد صُبّت في قالب أُخذ من النجمة الحقيقية، على يد شخص يملك كل الوقت في العالم.
- else:
    Elias: جئت لأملأ الساعات. يمكنكِ أن تعدّي الملاعق بعد ذلك. #fe_angry
    Player: أستحقّ هذا. ابقَ، أرجوك. أحتاج إلى من يعرف كيف كانت تفكّر.
}
Player: لا بدّ أنها تركت دليلًا. لم تكن تستطيع أن تكتب قائمة مشتريات من دون أن تضعها في شيفرة.
Narrator: أين قد تخبّئ أوديل شيئًا لا يُقصد به أحد سواكِ؟
* [ID ch2_atlas في أطلس النجوم.]
    Narrator: {threw_atlas:انشقّ كعب الكتاب حيث ارتطم بإلياس.|كعب الكتاب أسمك مما ينبغي.} فتنزلق منه ورقة مطويّة.
* [ID ch2_fairy_tales في كتب حكاياتي القديمة.]
    CMD RandomReward ch2_bookmark Diamonds 5
    Narrator: فاصل صفحاتك حيث تركتِه وأنتِ في الثانية عشرة. وإلى جانبه خمس ماسات صغيرة وورقة مطويّة.
- CMD ShowItem star_chart
Player: «ما يفتحه [b]القمر[/b]، تخبر به النجمة». وقد رسمت دائرة حول وسط السماء.
Elias: تحت نموذج الأفلاك ثلاثة أقراص. لكنها بلا النجمة الحقيقية لا تحرّك شيئًا.
Wren: إذن نذهب إلى الحفلة التنكّرية ونسرقها من جديد. آه، انتظرت عمري كلّه لأقول هذه الجملة! #fe_happy
Wren: من حسن الحظ أن عمّتك لم ترمِ ثوبًا قطّ.
CMD OpenCloset masquerade ch2_starlight ball_gown
{ball_gown == "ch2_starlight":
    Narrator: تنسدل التنّورة حولك كما يهبط الليل. ويُسقط إلياس مفكًّا من يده.
    Elias: هذه... الأبراج دقيقة جدًّا. #fe_happy
    CMD Stat Heart إلياس
- else:
    Wren: رائع. لا أحد يشكّ أبدًا في امرأة تبدو بهذه الأناقة. #fe_happy
}
CMD OpenHairCloset masquerade updo
CMD LockCloset
Elias: سأبقى مع نموذج الأفلاك. خذي هذا. إنه هاتف، إلى حدّ ما. صنعته من صندوق موسيقى.
Wren: يجعل صوت الجميع كصوت إبريق شاي مهذّب.
-> ballroom

=== ballroom ===
CMD PlayMusic waltz
CMD FadeToBG Ballroom_doors
CMD Breadcrumb 2
~ own_haircut = haircut
Narrator: قصر ثورن يتوهّج بالأنوار. مئة قناع تدور تحت الثريّات، وكلّها تراقب الباب.
Wren: سأتحرّى أمر مائدة الحلوى. بدقّة. وأنتِ ابحثي عن مضيفنا.
CMD PanToBG Ballroom_floor
Narrator: ليس العثور عليه صعبًا. فهو الوحيد في القاعة بلا قناع.
Cassian: {defied_cassian:السيدة التي ليست للبيع.|السيدة التي تسأل عن ثمن الأشياء.} كنت آمل أن تجدي بطاقتي. #fe_happy
Player: تركتَها داخل نجمة مزيّفة. #fe_angry
Cassian: حقًّا؟ ما أبعد هذا عن عادتي. أنا في العادة أستعمل البريد.
Narrator: إنه يبتسم، لكنه بدا للحظة مندهشًا بصدق.
Cassian: إنهم يعزفون الفالس الوحيد الذي أطيقه. هل تستجوبينني على إيقاع ثلاثي؟
* [PRICE_TIER 3 ID ch2_waltz أمسك يده.]
    ~ danced = 1
    Narrator: يرقص كما يتكلّم، متقدّمًا بنصف خطوة. ثم تتولّين أنتِ القيادة، فيضحك بصوت عالٍ.
    Cassian: كنت طفلًا وحيدًا وبغيضًا. سمحت لي عمّتك بأن ألمّع عدساتها، ولم تطلب منّي مرّة أن أكون لطيفًا.
    Player: فلماذا تحاول أن تشتري بيتها إذن؟
    Cassian: لأن المصرف سيستولي عليه عند اكتمال القمر. أفضّل أن تكرهيني على أن تشاهديه يُهدم.
    Narrator: توقّفت الموسيقى. ويمرّ وقت قبل أن تنتبها لذلك.
    CMD Stat Heart كاسيان
    CMD Achievement Relationship cassian
* [ID ch2_decline جئت لأنظر، لا لأرقص.]
    Cassian: فانظري إلى ما شئتِ إذن. إلا جناح الحديقة، فهو مقفل وممل جدًّا.
    CMD Stat Evil دهاء
- CMD ShowCard masquerade
Narrator: وحين يلتفت إلى ضيوفه، تبدأ حقيبتك بعزف لحن صغير رنّان.
CMD AudioCall Bundle elias_call CharacterName Elias PriceTier 1
Wren: {player_name}! يقول الخدم إن لا أحد يُسمح له بالاقتراب من الجناح. فمن الطبيعي أنني سرقت لكِ تنكّرًا. #fe_happy
Player: عباءة، وقناع... وهل هذا شعر مستعار؟
Wren: ستبدين كآخر ما يراه دوق في حياته. هيّا! #fe_happy
CMD ForceWearOutfit ch2_cloak
CMD ForceWearHaircut bob
-> garden

=== garden ===
CMD PlayMusic nocturne
CMD FadeToBG Garden
CMD Breadcrumb 3
Narrator: في الخارج يثقل الهواء بعبق الوستارية. واليراعات تنجرف فوق الممرّ كشرر من نار هادئة.
Player: قد أعتاد أن أكون غامضة. #fe_happy
CMD TimerStart 8 1
Narrator: يطقطق الحصى. خادم يقترب من خلف السياج ومعه فانوس!
* [ID ch2_hide أقفز بين الورود.]
    Narrator: يمرّ على بعد خطوة منكِ. فتخرجين وسرّك سليم، وكرامتك مليئة بالأشواك.
* [ID ch2_bluff أمرّ به كأنني كونتيسة.]
    CMD Stat Evil دهاء
    Player: أنت هناك! البجعة الجليدية تحترق. أسرع! #fe_angry
    Narrator: يكون قد قطع نصف الطريق إلى القصر قبل أن يبدأ بالتساؤل.
* [ID ch2_signal أصفّر لرين.]
    CMD Stat Heart رين
    Narrator: من الشرفة يأتي صوت لا تخطئه أذن: بائعة كتب يُغمى عليها فوق طبق من الحلوى. فيركض الخادم.
- Narrator: الجناح ليس مقفلًا على الإطلاق. وعلى الطاولة علبة مخملية يتسرّب الضوء من درزاتها.
CMD ShowItem hollow_star
Player: ها أنتِ ذي. #fe_happy
Cassian: إنها أجمل في ضوء القمر. هكذا كانت تقول دائمًا.
Narrator: إنه يستند إلى عمود، وقد أحضر كأسين.
CMD FeedbackImportantChoice هذا يحدّد إن كان كاسيان سيأتمنكِ على سرّه.
Cassian: حسنًا أيتها الغريبة، من أقول للشرطي إنني وجدت؟
* [ID ch2_unmask أخلع القناع.]
    ~ honest_with_cassian = 1
    CMD ForceWearFormerOutfit
    CMD ForceWearHaircut {own_haircut}
    Player: امرأة تريد أن تستعيد عمّتها، ولا تعرف بمن تثق.
    Cassian: إذن نحن اثنان. لقد أحضرتها إلى هنا بنفسها، في الليلة التي رحلت فيها.
    Cassian: قالت: «لا تعطها لأحد، لكن دع الشخص المناسب يسرقها». #fe_happy
    CMD Stat Heart كاسيان
* [ID ch2_run أخطف النجمة وأهرب.]
    CMD Stat Star شجاعة
    Narrator: تقفزين فوق الدرابزين قبل أن يضع الكأسين. والغريب أن أحدًا لا يطاردك.
    Cassian: البوّابة التي على [i]اليسار[/i] يا {player_name}! الأخرى بِركة! #fe_happy
    CMD ForceWearFormerOutfit
    CMD ForceWearHaircut {own_haircut}
- CMD UnlockCloset
Narrator: تنتظرك رين تحت الوستارية وحذاؤها في يدها.
Wren: حصلتِ عليها! صرنا مجرمتين! لم أكن في حياتي بهذه السعادة! #fe_happy
CMD ShowCard wisteria
Player: {honest_with_cassian:تخلّى عنها|تركني أمضي} بهذه السهولة. ولم يكتب تلك البطاقة قطّ يا رين. أظنّ أننا جميعًا مدعوّون.
Wren: مدعوّون إلى ماذا؟
Narrator: ترفعين النجمة نحو القمر. وفي أعماقها يبدأ شيء لا يزيد حجمه على بذرة بالتكتكة.
-> END
