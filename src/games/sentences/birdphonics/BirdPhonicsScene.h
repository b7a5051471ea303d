// Bird phonics. Two birds sing their phonic sounds under their spotlights; the child feeds each of
// four breads to the bird whose sound its word holds. Four meals solve a problem.
#pragma once

#include <vector>

#include "engine/Scene.h"
#include "games/sentences/birdphonics/Bird.h"
#include "games/sentences/birdphonics/Bread.h"
#include "games/sentences/birdphonics/LevelData.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/ProgressIndicator.h"

// The scene holds its birds, breads and problems in vectors and hands them out as const
// references, so a caller can look but not add or remove; the pointers themselves still lead to
// live, changeable nodes.
class BirdPhonicsScene : public Layer {
public:
    using Problem = zavedorovu::birdphonics::Problem;
    using Bird = BirdPhonicsSceneSpace::Bird;
    using Bread = BirdPhonicsSceneSpace::Bread;

    static Ref<Scene> createScene(int level);
    static std::vector<int> getLevelIDs() { return zavedorovu::birdphonics::levelIDs(); }

    void init();
    // The level has no field of its own: it is kept in the answer log.
    void setLevel(int level) { answerLog_.level = level; }

    int currentProblem() const { return currentProblem_; }
    int problemCount() const { return int(problems_.size()); }
    // at() throws std::out_of_range while problems_ is empty, so check problemCount() first if
    // loading may not have happened yet.
    const Problem& problem() const { return problems_.at(currentProblem_); }
    const std::vector<Bird*>& birds() const { return birds_; }
    const std::vector<Bread*>& breads() const { return breads_; }
    int eatenCount() const { return eatenCount_; }

protected:
    void onEnter() override;
    // The first problem is asked for once the entrance is over, so currentProblem_ being 0 does
    // not by itself mean that a problem is on show.
    void onEntranceFinished() override { showProblem(0); }

private:
    void addBirds();
    void showProblem(int index);
    void createBread();
    void placeBreads();
    void onMealEnded();
    void onStageComplete();
    void record(const Bread& bread, const std::string& correct) const;

    AnswerLog answerLog_{.game = "BirdPhonics"};
    Node* birdLayer_ = nullptr;
    std::vector<Bird*> birds_;
    std::vector<Bread*> breads_;
    // Breads given this same object take turns; breads given separate ones would not exclude each
    // other.
    std::shared_ptr<DragTurn> turn_ = std::make_shared<DragTurn>();
    int eatenCount_ = 0;
    std::vector<Problem> problems_;
    int currentProblem_ = 0;
    ProgressIndicator* progressIndicator_ = nullptr;
};
