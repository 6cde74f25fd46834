// Captions and messages of the general data, the loading points and their
// review in LixMod, as the user reads them.
#pragma once

namespace lix::form::loadtexts {

// First line of the heading of the general-data screen, as the user reads it: the number of
// loading points cannot be changed later, and a click can reset everything; its leading blanks are
// part of the printed text.
inline constexpr const char* kGeneralHeading1 = "              GEOMETRIA  E  CARICHI.  Il numero di punti carichi è irrevocabile. Un click può servire per azzeramento generale.";
// Second heading line: the span is measured between the midplanes of the bearings, and the program
// finds the centres of thrust by itself.
inline constexpr const char* kGeneralHeading2 = "                      La campata è intesa fra le mezzerie dei cuscinetti. Provvede il programma a identificare i centri di spinta.";
// Refusal shown when only one load is entered together with the variable-loads option.
inline constexpr const char* kOneLoadVariable = "Non ha senso 1 solo carico con l'opzione carichi variabili!";
// Caption of the toggle for the base sense of rotation; one of the next two texts shows the
// current state, left or right.
inline constexpr const char* kClickToggle = "  Click se si vuole commutare:";
inline constexpr const char* kRotationLeft = "  Rotazione base: sinistra";
inline constexpr const char* kRotationRight = "  Rotazione base: destra";
// Question on the number of variable-load points, which may be 1 or 2; the next text is the same
// caption without the question.
inline constexpr const char* kVariablePointsAsk = "  Punti a carico variabile:  1 o 2 ?";
inline constexpr const char* kVariablePoints = "  Punti a carico variabile:";
// Note that no more than one variable point is allowed.
inline constexpr const char* kNotMoreThanOne = "   non più di uno";
// Captions for the order number of the variable load: the single one, or the first and second of
// two.
inline constexpr const char* kOrderSingle = " Num. d'ordine del car. variabile";
inline constexpr const char* kOrderFirst = " Num. d'ordine 1° car. variabile";
inline constexpr const char* kOrderSecond = " Num. d'ordine 2° car. variabile";
// States that the count and order numbers of the variable loads are fixed; restarting from the
// first box is the only way to change them.
inline constexpr const char* kOrderFixed = "Numero e numero d'ordine dei carichi variabili non sono modificabili. In caso, click sulla prima casella e ricominciare.";
// First line of a two-line message: the second variable load's order number must exceed the
// first's, and it must stay below the number of loading points.
inline constexpr const char* kSecondOrderBad1 = "Il numero d'ordine del 2° carico variabile deve essere maggiore di quello del 1°";
inline constexpr const char* kSecondOrderBad2 = "(e, ovviamente, minore del numero di punti carichi).";
inline constexpr const char* kCorrectionHint = "                Per correzioni:   Click su una casella e proseguire con Invio apportando una o più modifiche.";
// Warns that correcting the span from load No. 2 on restarts the input, and that other changes can
// be made at the end.
inline constexpr const char* kSpanRestartHint = "Una correzione di campata per carichi da N.2 fa ricominciare. Modifiche possibili al termine.";
// Caption of k, the position of the load along the shaft.
inline constexpr const char* kCaptionK = "   k  quota del carico";
// Caption of alfa_k; one of the next two texts completes it, either measured from the point of
// application or radial.
inline constexpr const char* kCaptionAlfaK = "   alfa_k  angolo del carico ";
inline constexpr const char* kAlfaKFromPoint = "dal punto di applicazione";
inline constexpr const char* kAlfaKRadial = "radiale";
inline constexpr const char* kCaptionLife = "    Durata minima richiesta";
inline constexpr const char* kCaptionRatio = "  Rapporto del 2° carico variabile / il 1°";
// Caption of the radial component Kr with its sign convention; Mt and Kt follow with theirs.
inline constexpr const char* kCaptionKr = "  (±) Kr [N]  componente radiale del carico ( > 0 se alfa_k è stato individuato all'asse di Kr, v. convenzioni)";
inline constexpr const char* kCaptionMt = "  (±) Mt [Nm]: momento torcente sulla ruota in questione ( > 0 per: ruota motrice x rotazione sinistra ossia antioraria)";
inline constexpr const char* kCaptionKt = "  (±) Kt [N]  componente tangenziale. NB: porre Kt = 0 se Kr sintetizza il carico";
// Caption of the diameter at which the axial force Ka acts.
inline constexpr const char* kCaptionDKa = "  Diametro  dKa  di applicazione della forza Ka";
// Three captions for the pitch diameter, one each for cylindrical gears, bevel gears and worms.
inline constexpr const char* kCaptionDmCyl = "   dm'  diametro primitivo di funzionamento";
inline constexpr const char* kCaptionDmBevel = "   dm'  diametro medio primitivo";
inline constexpr const char* kCaptionDWorm = "   d'  diametro primitivo";
// Caption of the transverse pressure angle; one of the next two texts completes it, for
// cylindrical or bevel gears.
inline constexpr const char* kCaptionAlfaT = "   alfa_t' [Deg]  angolo di pressione trasversale ";
inline constexpr const char* kAlfaTCylindrical = "di funzionamento";
inline constexpr const char* kAlfaTBevel = "medio";
inline constexpr const char* kCaptionAlfaN = "   alfa_n [Deg]  angolo di pressione normale";
// Helix-angle captions: the operating angle for gears, or the mean angle for worms, which is
// completed by the gamma_m relation or by the left-hand sign note.
inline constexpr const char* kCaptionHelixGear = "  (±) ßm' [Deg]  angolo d'elica di funzionamento ( > 0  per elica sinistra)";
inline constexpr const char* kCaptionHelixWorm = "  (±) ßm [Deg]  angolo d'elica medio";
inline constexpr const char* kHelixWormGamma = " = 90° - gamma_m";
inline constexpr const char* kHelixLeftHand = " ( > 0  per elica sinistra)";
inline constexpr const char* kCaptionDelta = "  (±) delta [Deg] angolo primitivo di semiconicità ( > 0  per ruota vista di fronte guardando nel senso S - T )";
inline constexpr const char* kCaptionEta = "  Eta  [numero decimale]  rendimento della coppia vite/ruota";
// Input captions for the worm's role and the worm wheel's role; the review variants follow.
inline constexpr const char* kCaptionRoleWorm = "  Input 1 se la vite è motrice,  2 se è condotta";
inline constexpr const char* kCaptionRoleWheel = "  Input 1 se la ruota a vite è condotta,  2 se è motrice    ";
inline constexpr const char* kReviewRoleWorm = "  1 = vite motrice,  2 = vite condotta";
inline constexpr const char* kReviewRoleWheel = "  1 = ruota a vite condotta,  2 = ruota a vite motrice";
// Review-screen notes: how to correct a value, and that clicking the variable-load count or order
// numbers forces the loads to be entered again.
inline constexpr const char* kReviewCorrections = "Per correzioni:   Click su una casella e proseguire con Invio apportando una o più modifiche.";
inline constexpr const char* kReviewRestartNote = "Ma un click su numero o numero d'ordine dei carichi variabili richiede l'input ex novo dei carichi. ";
inline constexpr const char* kReviewTitleGeneral = "      DATI  GENERALI  E  CARICHI";
// Review notes for load points other than N. 1: the general data are changed from load N. 1, and
// here they are shown only for information.
inline constexpr const char* kReviewOtherPointNote = "Ma per intervenire sui dati generali si opti per il carico N. 1 dal prospetto generale.";
inline constexpr const char* kReviewInformative = "      I dati generali vengono qui indicati a titolo informativo.";
// Two-line notice that a span correction calls for checking the load abscissas k and the section
// abscissas z.
inline constexpr const char* kSpanCheck1 = "La correzione di campata rende necessario controllo e eventuale revisione delle ascisse k dei carichi";
inline constexpr const char* kSpanCheck2 = "e delle ascisse z per il calcolo dei momenti flettenti.";
inline constexpr const char* kSpanCheckEnd = ".";
// Prompt for load N. 1; for later loads, NextA and NextB read as one sentence around the load
// number.
inline constexpr const char* kSpanCheckFirst = "    Per il carico N. 1, battere Invio direttamente per conferma, oppure dopo correzione:   k =";
inline constexpr const char* kSpanCheckNextA = "    Per il carico N.";
inline constexpr const char* kSpanCheckNextB = ", battere Invio direttamente per conferma, oppure dopo correzione:   k =";

// Axial component of a generic load.
inline constexpr const char* kCaptionKa = "  (±) Ka [N]  componente assiale del carico ( > 0 se diretta da S verso T)";

} // namespace lix::form::loadtexts
