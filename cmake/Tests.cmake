# orvak_sharded_test(NAME SHARDS COMMAND...): a GoogleTest program run as SHARDS tests, NAME-1 to NAME-SHARDS, each
# running its share of the program's tests, so that `ctest --parallel` runs them side by side.
function(orvak_sharded_test name shards)
    foreach(shard RANGE 1 ${shards})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${name}-${shard} COMMAND ${ARGN})
        set_property(TEST ${name}-${shard} APPEND PROPERTY ENVIRONMENT GTEST_TOTAL_SHARDS=${shards}
                                                                       GTEST_SHARD_INDEX=${index})
    endforeach()
endfunction()
