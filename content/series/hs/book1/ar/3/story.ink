INCLUDE ../../variables.ink

-> library

=== library ===
CMD PlayMusic nocturne
CMD FadeToBG Library
CMD Breadcrumb 1
Narrator: تحلّ ليلة اكتمال القمر صافية باردة. وتحلّ معها رسالة من المصرف.
Narrator: [i]ما لم يُسدَّد المبلغ المستحقّ قبل ظهر الغد، فستُباع دار الشهاب بثمن حجارتها.[/i]
Player: «البيت لكِ حتى يكتمل القمر». كان بوسعها أن تكون أوضح قليلًا. #fe_angry
Narrator: تتأمّلين نفسك في النافذة المعتمة. قبل ثلاثة أيام كان هذا الوجه لامرأة تعيش حياة هادئة.
// A reader who jumped straight to this chapter has not chosen a face yet.
{phenotype == "":
    ~ phenotype = "h1"
}
CMD ForceWearPhenotype {phenotype}
Wren: اجلسي. لم تنقذ امرأة قطّ بيت أجدادها وفي شعرها زهر الوستارية.
Narrator: تلتقط البتلات واحدة تلو الأخرى وهي تدندن، كما كانت تفعل حين كنتما في العاشرة.
Wren: هكذا. وإن كنّا سنخسر المكان، فلنكن في أبهى حلّة ونحن نخسره. #fe_happy
CMD OpenClosetAllAvailable
Narrator: يرنّ جرس الباب. وحين تبلغين الدرج، يكون صوتان قد شرعا في تبادل المجاملات.
Elias: يقول إنه جاء ليساعد. #fe_angry
Cassian: {honest_with_cassian:وثق بي أحدهم ليلة أمس. كان شعورًا جديدًا عليّ، وجئت أطلب المزيد منه.|سُرقت ليلة أمس، وبأناقة بالغة. وأودّ أن أرى كيف تنتهي الحكاية.} #fe_happy
Player: إذن يمكنكما أن تحملا شيئًا. إلى الأعلى.
-> observatory

=== observatory ===
CMD FadeToBG Observatory
CMD Breadcrumb 2
Narrator: تستقرّ النجمة الجوفاء في مهدها بطقّة تشعرين بها في أسنانك.
Elias: {trusted_elias:وقفتِ إلى جانبي حين لم يكن لديكِ سبب لذلك. أنتِ من ينبغي أن يفعلها.|إنه بيتك. وبصماتك، إن انفجر.}
Narrator: ثلاثة أقراص تلمع تحت نموذج الأفلاك. ماذا قالت الخريطة؟
- (dials)
CMD StartChooseItem أيّ قرص ستديرين؟
+ [ID ch3_sun sun_dial]
    Narrator: تدور الشمس النحاسية، وترنّ مرّتين، وتُخرج حبّة نعناع.
    Wren: ليس هذا هو الحلّ، لكنني أحترمه. #fe_happy
    -> dials
+ [ID ch3_moon moon_dial]
    {dials == 1:
        CMD Feedback تذكّرتِ لغز أوديل.
        CMD RandomReward ch3_first_try Keys 1
    }
+ [ID ch3_comet comet_dial]
    Narrator: يندفع مذنّب صغير عبر الغرفة وينتزع زرًّا من معطف كاسيان.
    Cassian: لطالما قالت إنني أبالغ في التأنّق.
    -> dials
- Narrator: تئنّ القبّة وهي تدور. يسقط ضوء القمر في قلب النجمة، فتبدأ الكواكب كلّها بالرقص.
CMD PlayMusic waltz
Narrator: يتناثر الضوء على الجدران في ألف ذرّة. تنجرف، وتتجمّع، ثم تصير خطّ يد بنفسجيًّا.
Narrator: [i]عزيزتي {player_name}، إن كنتِ تقرئين هذا، فقد احتجتِ إلى صانع ساعات وبائعة كتب وواحد من آل ثورن.[/i]
Narrator: [i]حسنًا. إنهم أكثر ثلاثة أشخاص وحدة أعرفهم، وكنتِ أنتِ الرابعة.[/i]
Wren: لست وحيدة. لديّ علاقة عامرة جدًّا بالروايات. #fe_angry
Narrator: [i]لقد ذهبت جنوبًا لألقى كسوفًا للشمس. عمري واحد وثمانون عامًا، ولن يعود مرّة أخرى.[/i]
{wren_secret:
    Player: النظّارة الداكنة! رين، لقد أخبرتِني تقريبًا. #fe_happy
    Wren: أخبرتُ [i]البحيرة[/i]. #fe_happy
- else:
    Player: إنها حيّة. إنها حيّة، وسأخنقها بيديّ. #fe_happy
}
Narrator: [i]أما المصرف، فالنجمة تكفي لسداده مرّتين. أو لعلّكِ تجدين ما هو خير من ذلك. أنا لم أستطع قطّ.[/i]
Narrator: تتلاشى الكلمات. وتواصل الكواكب دورانها، وفي الأسفل عند البحيرة تنفتح النوافذ واحدة تلو الأخرى.
Elias: يستطيعون رؤيتها من البلدة. إنهم يخرجون إلى الشارع. #fe_happy
Cassian: أعرف متحفًا يشتري النجمة الليلة. ستحتفظين بالبيت، لكن هذا لن يدور مرّة أخرى أبدًا.
Wren: أو نفتح الأبواب ونبيع تسعمئة سهم في السماء. قبل الظهر. إنه جنون مطبق.
CMD FeedbackImportantChoice هذا يحدّد مصير دار الشهاب.
Narrator: ثلاثتهم ينظرون إليكِ.
* [ID ch3_open أفتح البيت لأهل البلدة.]
    ~ house = "shared"
    CMD Stat Star شجاعة
    Player: احتفظت بهذا لنفسها خمسين عامًا، وانظروا كم جعلها ذلك وحيدة. رين، اقرعي كل جرس تجدينه. #fe_happy
* [ID ch3_sell أبيع النجمة وأحتفظ بالبيت.]
    ~ house = "kept"
    CMD Stat Evil دهاء
    Player: إنها تحتاج إلى بيت تعود إليه. اتّصل بمتحفك يا كاسيان، واجعلهم يبكون من الثمن.
    Elias: قستُ كل وجه من أوجهها. أمهليني شتاءً واحدًا، وسأصقل لكِ نجمة أخرى. #fe_happy
- -> lake

=== lake ===
CMD FadeToBG Lake_town
CMD Breadcrumb 3
{house == "shared":
    Narrator: يأتون بثياب النوم وفي قوارب التجديف، ومعهم مدّخرات في الجوارب ومرطبانات المربّى. ويشتري الخبّاز زحل.
    Narrator: وقبل الفجر بوقت طويل، يعدّ الشرطي آخر قطعة نقدية، ويضطرّ إلى أن يستعير منديلًا.
- else:
    Narrator: يستسلم المتحف في الثانية صباحًا. وحتى ذلك الحين تتركين النجمة تتألّق لكل من على الشاطئ.
    Narrator: تراقب مونفيل بثياب نومها، ولا أحد لديه ما يضيفه، على غير العادة.
}
CMD PanToBG Lake_manor
Narrator: دار الشهاب في أمان. وتبدو لكِ، على ما يخيّل إليكِ، مزهوّة بنفسها.
CMD PlayMusic nocturne
Narrator: بقيت ساعة من ضوء القمر. مع من ستقضينها؟
* [ID ch3_elias إلياس]
    -> elias
* [ID ch3_cassian كاسيان]
    -> cassian
* [ID ch3_wren رين]
    -> wren

=== elias ===
~ sweetheart = "Elias"
CMD FadeToBG Observatory
Elias: أظنّكِ لن تحتاجي الآن إلى من يأتي ليملأ الساعات.
Player: أنا ميؤوس منّي مع الساعات. لا بدّ أن يكون ذلك كل ليلة. #fe_happy
{stargazed or trusted_elias:
    Elias: عليّ أن أعترف بأنني كنت أؤخّرها. كان ذلك يمنحني وقتًا أطول. #fe_happy
    Narrator: تقبّلينه تحت الكواكب النحاسية. وفي الأسفل تدقّ اثنتا عشرة ساعة اثنتي عشرة ساعة مختلفة.
- else:
    Elias: إذن قد نبدأ من جديد. مرحبًا. أنا إلياس، ولست لصًّا. #fe_happy
    Narrator: تصافحينه، ولا يستعجل أيّ منكما استعادة يده.
}
CMD Stat Heart إلياس
CMD Achievement Relationship elias
-> epilogue

=== cassian ===
~ sweetheart = "Cassian"
CMD FadeToBG Garden
Cassian: فشلت في شراء بيت، وخسرت جوهرة. لا أذكر أسبوعًا أجمل من هذا. #fe_happy
{danced or honest_with_cassian:
    Player: يمكنك أن تجرّب طلب شيء ليس للبيع. #fe_happy
    Narrator: للمرّة الأولى لا يجد جوابًا ذكيًّا. يسألكِ بصوت خافت جدًّا، فتقولين نعم.
- else:
    Player: ما زلت مدينًا لي برقصة فالس. وأنا مدينة لك ببوّابة. #fe_happy
    Narrator: لا موسيقى، فيدندن. إنه رديء في ذلك إلى حدّ مريع، وتحبّينه أكثر من أيّ وقت مضى.
}
CMD Stat Heart كاسيان
CMD Achievement Relationship cassian
-> epilogue

=== wren ===
~ sweetheart = "Wren"
CMD FadeToBG Lake_town
Wren: أحد عشر عامًا وأنا أحتفظ برفّ من الكتب ظننت أنها ستعجبك. صار الآن جدارًا كاملًا.
Player: إذن من الأفضل أن أبقى حتى أقرأها كلّها. #fe_happy
Wren: أطلب كتبًا جديدة كل يوم ثلاثاء. #fe_happy
Narrator: تسند رأسها إلى كتفك، وينجرف القارب المستعار حيث يشاء.
CMD Stat Heart رين
CMD Achievement Relationship wren
-> epilogue

=== epilogue ===
CMD FadeToBG Black_center
Narrator: بعد ثلاثة أسابيع.
CMD FadeToBG Library
CMD Breadcrumb 4
Narrator: أصلح إلياس كل شيء في البيت، وبعضه مرّتين. واليوم يحضر نجمة نحاسية صغيرة، وطردًا من الجنوب.
CMD ShowCard clockmaker
Narrator: في داخله دفتر مربوط بشريط بنفسجي.
* [PRICE_TIER 299 ID ch3_diary أقرأ مذكّرات أوديل السرّية.]
    Narrator: [i]يونيو، قبل ستين عامًا. صقلت لي أ. ثورن عدسة على هيئة نجمة. لا نفع فيها. ولم أحبّ شيئًا أكثر منها قطّ.[/i]
    Narrator: [i]سبتمبر. عائلتها ترسلها إلى الجنوب. تقول إن التجويف لكل ما لم نستطع أن نقوله.[/i]
    Player: أوريليا ثورن. عمّة كاسيان الكبرى. من أجلها بُني نموذج الأفلاك.
    Narrator: [i]الثلاثاء الماضي. كانت على الرصيف، بشعر أبيض والقبّعة المستحيلة نفسها. ونسينا تمامًا أن ننظر إلى السماء.[/i]
    Player: آه يا أوديل. لم يكن الأمر يتعلّق بالكسوف قطّ. #fe_happy
    CMD Stat Heart أوديل
* [ID ch3_shelve أحفظه حتى تعود إلى البيت.]
    Narrator: تضعينه على أعلى رفّ. فبعض الحكايات يجب أن تُروى بجانب المدفأة، على لسان من عاشها.
- Narrator: تتطاير بطاقة بريدية من الغلاف.
Narrator: [i]الكسوف متأخّر. والكسوف لا يتأخّر [b]أبدًا[/b]. تعالي فورًا، واصطحبي {sweetheart == "Elias":إلياس|{sweetheart == "Cassian":كاسيان|رين}}.[/i]
Player: حسنًا. هذه المرّة على الأقل أعرف أين الحقيبة. #fe_happy
CMD FadeToBG Black_center
Narrator: [b]نهاية الكتاب الأول[/b]
-> END
